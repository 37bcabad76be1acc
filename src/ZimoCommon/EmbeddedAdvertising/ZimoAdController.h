// The two house-ad controllers: one for the billboard's images, one for the app shelf's icons. There is one of each,
// on a lasting object.
#pragma once

#include "ZimoCommon/EmbeddedAdvertising/ZimoAdRotation.h"
#include "engine/system/Log.h"

namespace lark {

// The statics of the controller class T, which names its object in T::kObjectName.
template <class T>
class SharedAdRotation : public ZimoAdRotation {
public:
    // None before the first InitAd.
    static Handle<T>& SharedController() { return Shared<Statics>().controller; }
    static ImageDisplayCoroutneFunc& DisplayAdCoroutneFunc() { return Shared<Statics>().DisplayAdCoroutneFunc; }
    static bool& AdPaused() { return Shared<Statics>().AdPaused; }
    static bool AdIsDisplaying() { return SharedController() && SharedController()->mCurrImage; }

    static void InitAd(const std::string& pUrl) {
        if (!SharedController()) {
            SharedController() = CreateObject(T::kObjectName).template Add<T>();
            SharedController()->Init();
        }
        SharedController()->StartDownloadIndexData(pUrl);
    }

    static void TouchAd() {
        if (AdIsDisplaying()) SharedController()->ShowApp();
    }

protected:
    SharedAdRotation(const char* className, ImageField image) : ZimoAdRotation(className, image, Shared<Statics>()) {}

    bool IsDuplicate() const { return SharedController() && SharedController().Get() != this; }

    void OnCreate() override {
        if (IsDuplicate()) return Destroy();
        Object().KeepAcrossLevels();
        SharedController() = static_cast<T*>(this);
    }

private:
    struct Statics : Controls {
        Handle<T> controller;
    };
};

class ZimoAdController : public SharedAdRotation<ZimoAdController> {
public:
    static constexpr const char* kObjectName = "_MainAdController";

    ZimoAdController() : SharedAdRotation("ZimoAdController", &ZimoAdIndexAppData::ContentImage) {}
};

class ZimoAppShelfIconController : public SharedAdRotation<ZimoAppShelfIconController> {
public:
    static constexpr const char* kObjectName = "_AppShelfController";

    ZimoAppShelfIconController() : SharedAdRotation("ZimoAppShelfIconController", &ZimoAdIndexAppData::Icon) {}

protected:
    void OnCreate() override {
        if (IsDuplicate()) Log::Warning("sss");
        SharedAdRotation::OnCreate();
    }
};

}  // namespace lark
