// The base of a publisher component T that exists once, on a lasting object named T::kName. Main thread only.
#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Log.h"

namespace lark {

template <class T>
class HsdkSingleton : public Component {
public:
    // Created on first use; empty once it has been destroyed.
    static Handle<T> Instance() {
        Statics& statics = Shared<Statics>();
        if (statics.applicationIsQuitting) return {};
        if (statics._instance) return statics._instance;

        const auto inScene = FindComponents<T>();
        if (inScene.size() > 1) {
            Log::Error(
                "[HsdkSingleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
        }
        return statics._instance =
                   inScene.empty() ? Handle<T>(CreateObject(T::kName).template Add<T>()) : inScene.front();
    }

protected:
    void OnCreate() override {
        Handle<T>& instance = Shared<Statics>()._instance;
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() == this) return Object().KeepAcrossLevels();
        Object().SetActive(false).Destroy();
    }

    void OnDestroy() override {
        Statics& statics = Shared<Statics>();
        if (statics._instance.Get() == this) statics.applicationIsQuitting = true;
    }

private:
    struct Statics {
        Handle<T> _instance;
        bool applicationIsQuitting = false;
    };
};

}  // namespace lark
