// The base of a component class T that exists once, on a lasting object. T names itself in T::kTypeName.
#pragma once

#include <mutex>

#include "engine/scene/Component.h"
#include "engine/system/Log.h"

namespace lark {

// A T that overrides OnCreate must call this one, or it is neither registered nor kept across
// levels. The override goes on running after the call, even on an object that has just been told
// to destroy itself.
template <class T>
class QZUSingleton : public Component {
public:
    // Created on first use; empty once any T has been destroyed.
    static Handle<T> Instance() {
        Statics& statics = Shared<Statics>();
        if (statics.applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                T::kTypeName);
            return {};
        }
        // Held through both the search and Create(), so two callers cannot each make one. The
        // mutex is not recursive: nothing that runs under it may call Instance() again.
        const std::scoped_lock lock(statics._lock);
        if (statics._instance) return statics._instance;

        // A T may already sit in the scene without being registered. It is adopted here, and with
        // several the first one found is used after the error is logged.
        const std::vector<Handle<T>> found = FindComponents<T>();
        if (found.empty()) return statics._instance = Create();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
        } else {
            Log::Info("[Singleton] Using instance already created: {}", found.front()->Name());
        }
        return statics._instance = found.front();
    }

protected:
    void OnCreate() override {
        Log::Info("[Singleton] Instance '{} OnCreate", T::kTypeName);
        Handle<T>& instance = Shared<Statics>()._instance;
        if (instance) return Object().SetActive(false).Destroy();
        Object().KeepAcrossLevels();
        // Written straight to the shared handle, not through Instance(), whose lock this thread
        // may hold.
        instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        Log::Info("[Singleton] Instance '{} OnDestroy", T::kTypeName);
        Shared<Statics>().applicationIsQuitting = true;
    }

private:
    // Nested in the template, so every T has its own handle, lock and flag.
    struct Statics {
        Handle<T> _instance;
        std::mutex _lock;
        bool applicationIsQuitting = false;
    };

    static T& Create() {
        T& instance = CreateObject(std::string("(singleton) ") + T::kTypeName).template Add<T>();
        Log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene loads.",
                  T::kTypeName, instance.Name());
        return instance;
    }
};

}  // namespace lark
