// Pointers into the scene that read as empty once their target is gone.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace lark {

// A misuse of the engine. The frame loop logs it and carries on; it fails a test or a drive run.
struct EngineFault : std::logic_error {
    using std::logic_error::logic_error;
};

// The base of whatever a Handle can point to or an Event can call: objects, components and plain classes alike.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    // True for as long as this lives.
    std::shared_ptr<const bool> Lifeline() const { return mAlive; }

protected:
    void Expire() { *mAlive = false; }

private:
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(const char* where);

// T is a Tracked, or an interface that a Tracked implements. It may be incomplete where the handle is only held.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target, const Tracked& owner) : mTarget(target), mAlive(owner.Lifeline()) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* target)
        : mTarget(target), mAlive(target ? target->Lifeline() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U& target) : Handle(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : mTarget(other.Get()), mAlive(other.mAlive) {}

    T* Get() const { return mAlive && *mAlive ? mTarget : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Using an empty handle is an engine fault.
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return *target;
    }
    T* operator->() const { return &**this; }

    // Empty when the target is not a U.
    template <class U>
    Handle<U> As() const {
        Handle<U> result;
        if ((result.mTarget = dynamic_cast<U*>(Get()))) result.mAlive = mAlive;
        return result;
    }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Handle;

    T* mTarget = nullptr;
    std::shared_ptr<const bool> mAlive;
};

}  // namespace lark
