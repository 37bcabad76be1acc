// The interfaces of the services that HSDKMgr hands out and owns. An operation with a body here is one that no
// service of this game has anything to do for.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "publisher/support/PublisherTypes.h"
#include "publisher/support/QZPJson.h"

namespace lark {

// Declarations are enough here, because only pointers to these two are passed and nothing reads
// them.
class Camera;
class Widget;

// Text and Map are references to the caller's values, so a service that needs an argument after
// the call returns must keep a copy of it.
class IHsdkService : public Tracked {
public:
    using Text = const std::string&;
    using Map = const QZPValue&;

    virtual void hsdkStartedEvent() {}
};

// A service that is set up once, and may stand for another implementation of itself.
template <class Interface>
class IHsdkServiceWithSetup : public IHsdkService {
public:
    // A service with nothing to prepare keeps this body and so reports success.
    virtual bool Setup() { return true; }
    // Null unless a service overrides it, as AppsFlyerStub does by answering itself.
    // HsdkAppLifeCycleManager and HsdkExternalConfiguration keep the null, so test the answer
    // before using it.
    virtual Interface* GetImplementation() { return nullptr; }
};

// The operations here have bodies that do nothing, so a service overrides just the moments it
// cares about. A changed signature in this class would silently turn an override without the
// override keyword into an unrelated function.
class IHsdkAppLifeCycleManager : public IHsdkServiceWithSetup<IHsdkAppLifeCycleManager> {
public:
    virtual AppLifeCycleResumeState OnResume() { return AppLifeCycleResumeState::ALCRS_NONE; }
    virtual void OnPaused() {}
    virtual void SetConfigParams(int64_t sessionTime, int64_t restartTime, int64_t hsdkReadyTimeout) {}
    virtual bool OnBackPressed() { return false; }
    virtual void AppIsReady() {}
    virtual void OnStop() {}
    virtual void OnStart() {}
    virtual void OnDestroy() {}
    virtual void DidFinishLaunchingWithOptions() {}
    virtual void ApplicationDidEnterBackground() {}
    virtual void ApplicationWillEnterForeground() {}
    virtual void ApplicationDidFinishLaunching() {}
    virtual void WillFinishLaunchingWithOptions() {}
    virtual void ApplicationDidBecomeActive() {}
    virtual void ApplicationWillResignActive() {}
};

// A service must supply the pure operations; ReportLocation and LevelOfFirstPopupStatus may be
// left out, and the calls then have no effect.
class IHsdkLocationManagerService : public IHsdkServiceWithSetup<IHsdkLocationManagerService> {
public:
    // Both answer LocationMgrAttributes; 0 when nothing shows, or would.
    virtual int64_t Show(Text location) = 0;
    virtual int64_t LocationStatus(Text location) = 0;
    virtual bool IsLocationReady(Text location) = 0;
    virtual bool IsViewVisible() const = 0;
    virtual void ReportLocation(Text location) {}
    virtual std::string GetLocations() const = 0;
    virtual void LevelOfFirstPopupStatus(bool enabled) {}
};

class IHsdkAnalytics : public IHsdkServiceWithSetup<IHsdkAnalytics> {
public:
    // The targets are bits of AnalyticsTargets joined with |: kGameProgress is 2 | 4 = 6, and kAll
    // is 6 | 1 = 7. ANALYTICS_TARGET_FLURRY is 0 and therefore adds no bit.
    virtual void LogEvent(int64_t targets, Text eventName, Map eventParams, bool timed, bool hsdkEvent = false) = 0;
    virtual void EndLogEvent(Text eventName, Map eventParams) = 0;
    // The three maps share one type, so the compiler accepts them in the wrong order. A null
    // QZPValue stands for a map with nothing in it.
    virtual void LogTransaction(Text transactionName, Map productsReceived, Map productsSpent,
                                Map otherEventParams) = 0;
    // Map is just another name for const QZPValue&, so items, real currency and virtual currencies
    // can be swapped without a compile error; keep to this order.
    virtual QZPValue generateProductsReceived(const QZPValue& items, Map realCurrency,
                                              const QZPValue& virtualCurrencies) = 0;
    virtual QZPValue generateProductsSpent(const QZPValue& items, Map realCurrency,
                                           const QZPValue& virtualCurrencies) = 0;
    virtual QZPValue generateItem(int itemAmount, Text itemName, Text itemType) = 0;
    virtual QZPValue generateVirtualCurrency(int amount, Text name, Text type) = 0;
    // The amount is text here, whereas generateVirtualCurrency takes a whole number.
    virtual QZPValue generateRealCurrency(Text realCurrencyAmount, Text realCurrencyType) = 0;
    virtual void TutorialStep(bool isMandatory, int id, Text name, Text stepName, Map additionalParams) = 0;
    virtual void ReachedMainScreen(Map additionalParams) = 0;
    virtual void LevelUp(Text skinName, Text levelUpName, int level, Map additionalParams) = 0;
    // Takes three arguments, so it cannot be confused with the overload above, which needs at
    // least four. A class that overrides one of the two hides the other from callers that use the
    // class directly.
    virtual void LogEvent(Text eventName, const TextMap* eventParams, bool timed) = 0;
    // A literal nullptr selects this overload, since a pointer is a closer match than a QZPValue
    // made from it.
    virtual void EndLogEvent(Text eventName, const TextMap* eventParams) = 0;
    virtual void LogComplexEvent(Text eventName, Map eventParams) = 0;
    virtual bool RequestEngagement(Text decisionPoint, Map parameters) = 0;
    virtual void MissionStarted(int id, Text name, Text type, Map additionalParams) = 0;
    virtual void MissionComplete(Map additionalParams) = 0;
};

class IHsdkBanners : public IHsdkServiceWithSetup<IHsdkBanners> {
public:
    virtual void Hide() = 0;
    virtual bool Show() = 0;
    virtual float GetAdHeight() = 0;
    virtual bool IsBlockingViewNeeded() const = 0;
    virtual bool IsActive() const = 0;
    // Answers false unless a service overrides it.
    virtual bool IsAlignedToTop() const { return false; }
};

class IHsdkRateUs : public IHsdkService {
public:
    // All three answer whether the prompt is due.
    virtual bool SmallSatisfactionPointReached() = 0;
    virtual bool LargeSatisfactionPointReached() = 0;
    virtual bool ShouldShowRateUs() = 0;
    // The default is an empty Action, and calling one throws std::bad_function_call, so a service
    // must test it first or go through CallIfSet.
    virtual void Show(Action userAction = {}) = 0;
    virtual void NeverShow() = 0;
};

class IHsdkSocial : public IHsdkService {
public:
    virtual void Init() = 0;
    // HsdkSocialService ignores the flag: it signs in with true here and with false from Init.
    virtual void Authenticate(bool isAfterLoadingSequence = false) = 0;
    virtual bool ReportProgress(Text achievementID, double progress) = 0;
    virtual void ResetAllAchievements() = 0;
    virtual void SetPlayerScore(Text leaderboardId, int64_t score) = 0;
    // The default is a temporary empty string that is gone once the calling expression ends, so
    // its reference must not be kept.
    virtual void ShowLeaderboard(Text gameId = {}) = 0;
    virtual void ShowAchievements() = 0;
    virtual bool IsAuthenticated() = 0;
    // HsdkSocialService does not override this, so its id is the empty string.
    virtual std::string SocialId() const { return {}; }
    virtual void SignOut() = 0;
};

// The video's own screen decides where it shows.
class IHsdkNativeCampaign : public IHsdkService {
public:
    // Both overloads drop the placement and answer what Show answers. They are not virtual, so a
    // service changes their behaviour through Show.
    bool ShowLocation(Text location, const Widget* rectTransform, const Camera* camera) { return Show(location); }
    bool ShowLocation(Text location, float x, float y, float width, float height, float angle) {
        return Show(location);
    }
    virtual bool Show(Text location) = 0;
    bool HideLocation(Text location) { return Hide(location); }
    virtual bool Hide(Text location) = 0;
    virtual bool IsReady(Text location) = 0;
};

class IHsdkAudience : public IHsdkServiceWithSetup<IHsdkAudience> {
public:
    virtual void SetBirthYear(int year) = 0;
    // -1 while the age gate is due.
    virtual int GetAge() = 0;
    virtual HSDKAudienceMode GetAudienceMode() = 0;
};

class IHsdkConsent : public IHsdkService {
public:
    virtual ConsentType GetConsent() = 0;
    // The privacy facade gives these names other numbers, so convert between the two types by name
    // and not with a cast.
    virtual void SetConsent(ConsentType type) = 0;
    virtual void ForgetUser() = 0;
    virtual bool ShouldShowPrivacyPolicyOption() = 0;
    virtual void ShowPrivacySettings() = 0;
};

class IHsdkExternalConfiguration : public IHsdkServiceWithSetup<IHsdkExternalConfiguration> {
public:
    virtual std::string GetExperimentGroup() const { return {}; }
};

class IHsdkAppsFlyer : public IHsdkServiceWithSetup<IHsdkAppsFlyer> {
public:
    // False is also what AppsFlyerStub answers for an event, because it keeps this body.
    virtual bool LogEvent(Text eventName, Map eventParams) { return false; }
};

// Services that do nothing.

class HsdkAppLifeCycleManager : public IHsdkAppLifeCycleManager {};
class HsdkExternalConfiguration : public IHsdkExternalConfiguration {};
class AppsFlyerStub : public IHsdkAppsFlyer {
public:
    IHsdkAppsFlyer* GetImplementation() override { return this; }
};

// Services that this game ships without.

class IHsdkSplash : public IHsdkService {
public:
    // Being pure, this keeps IHsdkSplash abstract, unlike the empty interfaces below it.
    virtual void SetupSplash() = 0;
};
// This and the next four add no operations, but as separate types they keep a pointer to one
// service from being passed as another.
class IHsdkGameLevelData : public IHsdkService {};
class IHsdkCrashTool : public IHsdkService {};
class IHsdkSingular : public IHsdkService {};
class IHsdkShare : public IHsdkService {};
class IHsdkCrossDevicePersistency : public IHsdkService {};

}  // namespace lark
