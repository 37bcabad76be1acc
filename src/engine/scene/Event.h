// A list of handlers, owned by whoever raises it. A subscription dies with its subscriber.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace lark {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Subscribe(const Tracked* subscriber, Handler handler) { Add(subscriber, {}, std::move(handler)); }

    template <class Subscriber, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Subscriber* subscriber, Method method) {
        Add(subscriber, KeyOf(method), [=](Args... args) { (subscriber->*method)(args...); });
    }

    // Every subscription of the subscriber.
    void Unsubscribe(const Tracked* subscriber) {
        RemoveIf([&](const Entry& entry) { return entry.subscriber == subscriber; });
    }

    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Tracked* subscriber, Method method) {
        RemoveIf([&, key = KeyOf(method)](const Entry& e) { return e.subscriber == subscriber && e.key == key; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool HasSubscribers() const {
        return std::ranges::any_of(mEntries, [](const auto& entry) { return bool(entry->subscriber); });
    }

    // A handler added meanwhile is first called next time; one removed meanwhile is not called any more.
    void operator()(Args... args) const {
        for (const auto& entry : std::vector(mEntries)) {
            if (entry->subscriber) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Handle<const Tracked> subscriber;
        std::string key;  // the bytes of the method pointer, empty for a plain handler
        Handler handler;
    };

    template <class Method>
    static std::string KeyOf(const Method& method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

    void Add(const Tracked* subscriber, std::string key, Handler handler) {
        RemoveIf([](const Entry& entry) { return !entry.subscriber; });
        mEntries.push_back(std::make_shared<Entry>(Entry{subscriber, std::move(key), std::move(handler)}));
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(mEntries, [&](const auto& entry) {
            if (matches(*entry)) entry->subscriber = nullptr;
            return !entry->subscriber;
        });
    }

    std::vector<std::shared_ptr<Entry>> mEntries;
};

}  // namespace lark
