// What an asset reference obtained, if anything, with its users counted. The reference owns it.
#pragma once

#include <optional>

#include "dress/assets/ZimoRCObject.h"

namespace lark {

template <class T>
class ZimoUsedObject {
public:
    // None leaves it empty.
    void Hold(std::shared_ptr<T> object) {
        mHeld.reset();
        if (object) mHeld.emplace(std::move(object));
    }
    T* Peek() const { return mHeld ? mHeld->ObjectEnerty().get() : nullptr; }
    int UseCount() const { return mHeld ? mHeld->ReferenceCount() : 0; }
    bool IsUsed() const { return mHeld && mHeld->hasReferences(); }

    std::shared_ptr<T> Use() {
        if (!mHeld) return nullptr;
        mHeld->Reference();
        return mHeld->ObjectEnerty();
    }
    void Unuse() {
        if (mHeld) mHeld->Unreference();
    }
    void DropIfUnused() {
        if (!IsUsed()) mHeld.reset();
    }

private:
    std::optional<ZimoRCObject<T>> mHeld;
};

}  // namespace lark
