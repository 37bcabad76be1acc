// The core of the plug-in layer: it sets the native side up and hands out its service objects. Shared, as every facade
// is.
#pragma once

#include "engine/scene/Component.h"
#include "publisher/core/IQZPCore.h"
#include "publisher/core/QZPSoundMgr.h"
#include "publisher/support/QZPJson.h"

namespace lark {

// The units that this build includes.
struct QZPIncludedServices {
    bool appsFlyer = true, analytics = true, banners = true, interstitials = true, rvs = true, crashTool = true,
         privacySettings = true, rateUs = true, openAds = true, rvInter = true, promotion = true, facebook = true;

    // None without the resource, which counts as everything included.
    static std::optional<QZPIncludedServices> Load();
};

class QZPCore {
public:
    static constexpr const char* attDidShowKey = "attDidShow";
    static constexpr const char* kPluginsObject = "QZPluginsGameObject";

    struct CoreDelegate : Component {
        void OnCreate() override;
    };

    void Setup();
    IQZPInternalService& Impl();
    bool OnBackPressed() { return Impl().OnBackPressed(); }
    bool IsConnectedToTheInternet() { return Impl().IsConnectedToTheInternet(); }
    bool IsRemoteConfigExistAndEnabled() { return Impl().IsRemoteConfigExistAndEnabled(); }
    int64_t GetSessionNumber() { return Impl().GetSessionNumber(); }

    // Where the native side's messages arrive.
    SceneObject& GetPluginsObject();
    // Runs the action at the end of this frame, on the plug-ins object.
    void AtEndOfFrame(Action action);
    QZPSoundMgr& SoundMgr() { return _soundMgr; }

    const std::optional<QZPIncludedServices>& IncludedServices() const { return _includedServices; }
    void SetIncludedServices(std::optional<QZPIncludedServices> services) { _includedServices = services; }
    bool Includes(bool QZPIncludedServices::*unit) const { return !_includedServices || *_includedServices.*unit; }

    // These mean something only on iOS.
    void setGeoServiceAlwaysReturnLocation(const std::string& location) { clearGeoServiceAlwaysReturnLocation(); }
    void clearGeoServiceAlwaysReturnLocation();
    void AskForIDFA() {}
    void RefuseToAskForIDFA() {}
    void ReportIAPToConversion(const std::string& currency, float price, const std::string& productId,
                               bool consumable) {}
    void SendAttDidShowAnalyticsEvent() {}
    bool ShouldAskForIDFA() const { return false; }
    bool ShouldShowATTDisclaimer() const { return false; }

    Event<bool> PauseGameMusicEvent;
    Event<> OnNewQZPSessionEvent, OnPopupShownEvent, OnPopupClosedEvent;
    Event<const QZPValue&> OnRemoteConfigUpdateEvent;

private:
    class AndroidImpl;
    class EditorImpl;

    std::optional<QZPIncludedServices> _includedServices;
    bool _initialized = false;
    std::unique_ptr<IQZPInternalService> _impl;
    Handle<SceneObject> mPluginsObject;
    QZPSoundMgr _soundMgr;
};

}  // namespace lark
