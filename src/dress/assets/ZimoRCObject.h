// One object with a count of its users. The asset reference that obtained the object owns it.
#pragma once

#include <memory>

namespace lark {

template <class T>
class ZimoRCObject {
public:
    explicit ZimoRCObject(std::shared_ptr<T> object) : mObjEnerty(std::move(object)) {}

    const std::shared_ptr<T>& ObjectEnerty() const { return mObjEnerty; }
    int ReferenceCount() const { return mRefCount; }
    bool hasReferences() const { return mRefCount > 0; }

    void Reference() { ++mRefCount; }
    void Unreference() {
        if (mRefCount > 0) --mRefCount;
    }

private:
    std::shared_ptr<T> mObjEnerty;
    int mRefCount = 0;
};

}  // namespace lark
