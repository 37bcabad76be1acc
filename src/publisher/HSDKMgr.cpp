/*
 * Starts the publisher's SDK and makes its services on demand. Setup() opens the gate that
 * GetService() checks, prepares the services, subscribes to the privacy and ad events, and only
 * then sets up the core and hands the configuration to the native side. Services are created by
 * name from a fixed table and kept for later calls. Afterwards the manager passes events on to its
 * listeners and to the event system, and levels to the native pop-ups.
 */
#include "publisher/HSDKMgr.h"

#include "engine/system/Application.h"
#include "publisher/facades/QZPPrivacySettings.h"
#include "publisher/hsdk/HsdkEventSystem.h"
#include "publisher/hsdk/HsdkRecords.h"
#include "publisher/hsdk/HsdkUtils.h"
#include "publisher/services/HsdkAnalyticsService.h"
#include "publisher/services/HsdkBannersService.h"
#include "publisher/services/HsdkLocationManagerService.h"
#include "publisher/services/HsdkNativeCampaign.h"
#include "publisher/services/HsdkPrivacyServices.h"
#include "publisher/services/HsdkRateUsService.h"
#include "publisher/services/HsdkSocialService.h"
#include "publisher/support/QZPUtils.h"
#include "publisher/units/QZPOpenAds.h"

namespace lark {
namespace {

// Gives every service class the same function signature, so that plain function pointers can stand
// in one constant table.
template <class T>
std::unique_ptr<IHsdkService> Make() {
    return std::make_unique<T>();
}

// A service can be had only if its name is here. The getters in the header ask for some names that
// are not, such as "HsdkSplashService", and those answer null.
constexpr std::pair<std::string_view, std::unique_ptr<IHsdkService> (*)()> kServiceClasses[] = {
    {"HsdkLocationManagerService", Make<HsdkLocationManagerService>},
    {"HsdkBannersService", Make<HsdkBannersService>},
    {"HsdkAnalyticsService", Make<HsdkAnalyticsService>},
    {"HsdkRateUsService", Make<HsdkRateUsService>},
    {"HsdkSocialService", Make<HsdkSocialService>},
    {"HsdkNativeCampaign", Make<HsdkNativeCampaign>},
    {"HsdkAudience", Make<HsdkAudience>},
    {"HsdkConsent", Make<HsdkConsent>},
    {"HsdkExternalConfiguration", Make<HsdkExternalConfiguration>},
};

}  // namespace

// Makes a service on the first request and returns the same object from then on. The map keeps
// ownership, so callers must not delete it. A failed lookup is not remembered and logs again next
// time.
IHsdkService* HSDKMgr::GetService(const std::string& name) {
    if (!IsHsdkValid()) return nullptr;
    if (const auto made = mServices.find(name); made != mServices.end()) return made->second.get();
    for (const auto& [className, make] : kServiceClasses) {
        if (className == name) return (mServices[name] = make()).get();
    }
    Log::Info("HSDKMgr::GettingServiceByReflection: {} type NULL ! assembly:Drovane.Plugins.HSDK", name);
    if (!_silent) Log::Info("Could not initiate {}", name);
    return nullptr;
}

bool HSDKMgr::IsHsdkValid() const {
    if (!_hsdkSetup) Log::Error("hsdk setup was not finished yet, hsdk services are not registered !");
    return _hsdkSetup;
}

bool HSDKMgr::Setup(const std::string&, const std::string&) {
    // The flag is raised before anything else because the getters below go through IsHsdkValid()
    // and would answer null without it. It also makes a second call return at once, with nothing
    // subscribed twice.
    if (std::exchange(_hsdkSetup, true)) return true;
    HsdkEventSystem::Instance();
    LogHsdkVersions();
    RunObbDownloaderIfNeeded();
    _nativeHsdkStarted = true;
    _silent = false;

    GetCrossDevicePersistency();
    // Any getter may answer null, so each service is checked before use.
    if (auto* splash = GetSplashService()) splash->SetupSplash();
    if (auto* placements = GetLocationManagerService()) placements->Setup();
    if (auto* banners = GetBannersService()) banners->Setup();
    if (auto* analytics = GetAnalyticsService()) analytics->Setup();
    _appLifeCycleMgr.Init();

    // The listeners are in place before the core's Setup(), so an event raised during it still
    // reaches them.
    auto& privacy = Shared<QZPPrivacySettings>();
    privacy.Register(this, [this] { ConsentProcessDoneEvent(); });
    privacy.OnRemoteConsentModeReadyEvent.Subscribe(this, &HSDKMgr::QZPPrivacySettings_OnRemoteConsentModeReadyEvent);
    ReadAdditionalConfig();
    Log::Info("Passed additional config.");
    Shared<QZPOpenAds>().OnShowingOpenAdsHasFinished.Subscribe(this, &HSDKMgr::QZPOpenAdsOnOnShowingOpenAdsHasFinished);
    Shared<QZPCore>().Setup();
    SetupNativeHsdk();
    return true;
}

void HSDKMgr::LogHsdkVersions() {
    const auto versions = HsdkSerializedData::Load();
    HsdkUtils::NativeLog(versions ? versions->ToString() : "LogHsdkVersions:: null");
}

void HSDKMgr::ReadAdditionalConfig() {
    const std::string text = QZPUtils::ReadStreamingAssetsFile("qzp/configurations/additionalConfig.json").value_or("");
    Log::Info("additionalConfigStr = {}", text);
    if (const auto screen = JsonMessage(text).FindText("openAdsCustomSplashPrefab")) {
        Log::Info("{}", *screen);
        Shared<QZPOpenAds>().SetCustomLoadingScreen(*screen);
    }
}

std::optional<std::string> HSDKMgr::ReadHsdkConfig() { return QZPUtils::ReadStreamingAssetsFile("hsdk_google.json"); }

void HSDKMgr::SetupNativeHsdk() {
    const std::string config = ReadHsdkConfig().value_or("");
    const JavaRef activity = Shared<QZPCore>().Impl().GetCurrentActivity();
    // The native start needs both a configuration and an activity. A missing file was turned into
    // an empty text above and ends in this error too.
    if (config.empty() || !activity) {
        Log::Error("HSDKMgr:: SetupNativeHsdk: Internal error. configJson = {}, activity {}", config,
                   activity ? activity->ClassName() : "");
    } else if (const JavaRef native = Shared<Java>().Class("com.drovane.hubsdk.core.ServiceManager")) {
        native->Call("vantaStart", config, activity);
    }
    // Runs on every path, also when the native side was not started.
    _appLifeCycleMgr.OnResume();
}

void HSDKMgr::QZPPrivacySettings_OnRemoteConsentModeReadyEvent(ConsentFormType consentFormType) {
    // The doubled braces are fmt's escapes for single ones, so the message is a JSON object with
    // one field, consentFormType.
    HsdkEventSystem::Tell("OnRemoteConsentModeReady",
                          fmt::format(R"({{"consentFormType":"{}"}})", NameOf(consentFormType)));
}

void HSDKMgr::ReportLevel(int level) {
    // With no pop-up manager the level is dropped without a message.
    if (const JavaRef popups = Shared<QZPCore>().Impl().GetServiceJavaObject("getPopUpMgr"))
        popups->Call("setLevel", level);
}

bool HSDKMgr::OnBackPressed() { return Shared<QZPCore>().OnBackPressed(); }

// Everything that is not Android reports itself as "Editor".
std::string HSDKMgr::GetStore() const { return Shared<Application>().IsAndroid() ? "Android" : "Editor"; }

std::string HSDKMgr::BundleIdentifier() const { return HsdkUtils::BundleIdentifier(); }

}  // namespace lark
