// The game's one way into the publisher's SDK: it starts the native side and hands out the services. Shared.
#pragma once

#include <map>

#include "engine/scene/Shared.h"
#include "publisher/hsdk/HsdkAppLifeCycleMgrStub.h"
#include "publisher/hsdk/IHsdkServiceManager.h"
#include "publisher/units/QZPILRDData.h"

namespace lark {

// Use it through Instance() and call Setup() before asking for services. The getters return
// borrowed pointers that may be null, so test each one.
class HSDKMgr : public IHsdkServiceManager, public Tracked {
public:
    static HSDKMgr& Instance() { return Shared<HSDKMgr>(); }

    // Both arguments are ignored, since the configuration is read from the shipped file. It
    // answers true on the first call and on repeated ones.
    bool Setup(const std::string& configJson = {}, const std::string& language = {}) override;
    std::string GetStore() const override;
    void ReportLevel(int level) override;
    bool OnBackPressed() override;
    bool NativeHsdkStarted() const override { return _nativeHsdkStarted; }

    // A plain member, not a looked-up service, so this is not null even before Setup().
    IHsdkAppLifeCycleManager* GetAppLifecycleManager() override { return &_appLifeCycleMgr; }
    // clang-format off
    IHsdkLocationManagerService* GetLocationManagerService() override {
        return Get<IHsdkLocationManagerService>("HsdkLocationManagerService");
    }
    // The service table has no such name, so this answers null. Setup() calls it without using the
    // result.
    IHsdkCrossDevicePersistency* GetCrossDevicePersistency() {
        return Get<IHsdkCrossDevicePersistency>("HsdkCrossDevicePersistencyService");
    }
    IHsdkExternalConfiguration* GetExternalConfiguration() {
        return Get<IHsdkExternalConfiguration>("HsdkExternalConfiguration");
    }
    // Null as well, as the name is not in the table.
    IHsdkGameLevelData* GetGameLevelDataService() override {
        return Get<IHsdkGameLevelData>("HsdkGameLevelDataService");
    }
    // Also without a row in the table, which is why Setup() tests the result before calling
    // SetupSplash().
    IHsdkSplash* GetSplashService() override        { return Get<IHsdkSplash>("HsdkSplashService"); }
    IHsdkBanners* GetBannersService() override      { return Get<IHsdkBanners>("HsdkBannersService"); }
    IHsdkAnalytics* GetAnalyticsService() override  { return Get<IHsdkAnalytics>("HsdkAnalyticsService"); }
    IHsdkAppsFlyer* GetAppsFlyerService() override  { return Get<IHsdkAppsFlyer>("HsdkAppsFlyerService"); }
    IHsdkNativeCampaign* GetNativeCampaign()        { return Get<IHsdkNativeCampaign>("HsdkNativeCampaign"); }
    IHsdkSingular* GetSingular()                    { return Get<IHsdkSingular>("HsdkSingular"); }
    IHsdkRateUs* GetRateUs()                        { return Get<IHsdkRateUs>("HsdkRateUsService"); }
    IHsdkSocial* GetSocial()                        { return Get<IHsdkSocial>("HsdkSocialService"); }
    IHsdkShare* GetShare()                          { return Get<IHsdkShare>("HsdkShareService"); }
    IHsdkConsent* GetConsentService()               { return Get<IHsdkConsent>("HsdkConsent"); }
    IHsdkAudience* GetAudience()                    { return Get<IHsdkAudience>("HsdkAudience"); }
    IHsdkCrashTool* GetCrashMonitoringToolService() { return Get<IHsdkCrashTool>("HsdkCrashToolService"); }
    // clang-format on

    std::string BundleIdentifier() const;
    // Logs an error before Setup.
    bool IsHsdkValid() const;
    bool DebugMode() const { return _debugMode; }
    void SetDebugMode(bool on) { _debugMode = on; }
    // Empty until SetLocalConfig() is called; Setup() does not fill it.
    const std::optional<JsonMessage>& LocalConfig() const { return _hsdkLocalConfig; }
    void SetLocalConfig(std::optional<JsonMessage> config) { _hsdkLocalConfig = std::move(config); }
    static std::optional<std::string> ReadHsdkConfig();

    // The first is raised through the callback registered with the privacy settings, the second
    // when the open ads have finished showing.
    Event<> ConsentProcessDoneEvent, OpenAdsFinishedEvent;

private:
    template <class Interface>
    Interface* Get(const std::string& name) {
        // Null in three cases: before Setup(), for a name that is not in the table, and for a
        // service that does not implement Interface. The cast lets a null pointer through
        // unchanged.
        return dynamic_cast<Interface*>(GetService(name));
    }
    IHsdkService* GetService(const std::string& name);

    void LogHsdkVersions();
    // This edition has no expansion files, and so no downloader to run.
    void RunObbDownloaderIfNeeded() {}
    void ReadAdditionalConfig();
    void SetupNativeHsdk();
    // Listeners learn only that the ads are over; the revenue data is not passed on.
    void QZPOpenAdsOnOnShowingOpenAdsHasFinished(const MaybeILRD& ilrdData) { OpenAdsFinishedEvent(); }
    void QZPPrivacySettings_OnRemoteConsentModeReadyEvent(ConsentFormType consentFormType);

    // Owns the services, by class name, and holds only those already asked for. Entries are not
    // removed, so a pointer from a getter stays good as long as the manager lives.
    std::map<std::string, std::unique_ptr<IHsdkService>> mServices;
    HsdkAppLifeCycleMgrStub _appLifeCycleMgr;
    bool _debugMode = false;
    // Raised at the very start of Setup() and not lowered again. It means that services may be
    // requested, not that Setup() has finished.
    bool _hsdkSetup = false;
    bool _nativeHsdkStarted = false;
    // Holds back the second log line of a failed lookup until Setup() clears it. The first line is
    // logged regardless.
    bool _silent = true;
    std::optional<JsonMessage> _hsdkLocalConfig;
};

}  // namespace lark
