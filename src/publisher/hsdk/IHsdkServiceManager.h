// What the services know of the manager that makes and owns them.
#pragma once

#include "engine/scene/Event.h"
#include "engine/system/Java.h"
#include "publisher/services/IHsdkServices.h"

namespace lark {

class IHsdkServiceManager {
public:
    virtual ~IHsdkServiceManager() = default;

    virtual bool Setup(const std::string& configJson = {}, const std::string& language = {}) = 0;
    // The service getters answer none before Setup, and for a service that this game ships without.
    virtual IHsdkAppLifeCycleManager* GetAppLifecycleManager() = 0;
    virtual IHsdkLocationManagerService* GetLocationManagerService() = 0;
    virtual IHsdkGameLevelData* GetGameLevelDataService() = 0;
    virtual IHsdkSplash* GetSplashService() = 0;
    virtual IHsdkBanners* GetBannersService() = 0;
    virtual IHsdkAnalytics* GetAnalyticsService() = 0;
    virtual IHsdkAppsFlyer* GetAppsFlyerService() = 0;
    virtual IHsdkServiceManager* GetImplementation() { return nullptr; }
    virtual std::string GetStore() const = 0;
    virtual std::string GetAppID() const { return {}; }
    virtual std::string ConfigJson() const { return {}; }
    virtual void SetLanguage(const std::string& language) {}
    virtual void ReportLevel(int level) = 0;
    virtual void AppIsReady() {}
    // True when the publisher's side has used the key.
    virtual bool OnBackPressed() = 0;
    virtual void SetSceneName(const std::string& sceneName) {}
    virtual bool NativeHsdkStarted() const = 0;
    virtual JavaRef JavaClass() const { return nullptr; }

    Event<AppLifeCycleResumeState> onResumeEvent;
};

}  // namespace lark
