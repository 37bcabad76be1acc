// The registry of shared instances. The running World owns them, so a new world starts from nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace lark {

class Registry {
public:
    Registry();
    ~Registry();
    static Registry& Current();

    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        return *static_cast<T*>(Insert(IdOf<T>(), std::make_shared<T>()));
    }

    template <class T>
    T* Find() const {
        const size_t id = IdOf<T>();
        return id < mById.size() ? static_cast<T*>(mById[id]) : nullptr;
    }

    // Destroys the instances, the youngest first.
    void Clear();

private:
    struct Entry {
        size_t id;
        std::shared_ptr<void> instance;
    };

    template <class T>
    static size_t IdOf() {
        static const size_t id = NextId();
        return id;
    }
    static size_t NextId();
    void* Insert(size_t id, std::shared_ptr<void> instance);

    std::vector<void*> mById;
    std::vector<Entry> mEntries;
};

// The world's one T, default-constructed on first use. Main thread only. A class keeps its mutable statics in a
// struct of its own: Shared<Statics>().mSharedController.
template <class T>
T& Shared() {
    return Registry::Current().Get<T>();
}

// The same without creating it, for destructors and queries.
template <class T>
T* FindShared() {
    return Registry::Current().Find<T>();
}

}  // namespace lark
