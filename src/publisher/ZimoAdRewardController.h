// The game's one door to the publisher: it starts the SDK, shows its placements, reports scene visits and silences
// the game under the publisher's views. There is one, on a lasting object.
#pragma once

#include "engine/scene/Component.h"
#include "publisher/support/PublisherTypes.h"

namespace lark {

class HsdkEventSystem;
class IHsdkAnalytics;
class IHsdkAppsFlyer;
class IHsdkLocationManagerService;

class ZimoAdRewardController : public Component {
public:
    using Text = const std::string&;

    static constexpr const char* kSessionStartKey = "sessionStart";
    static constexpr const char* kMoreAppsKey = "moreApps";

    // Created on first use.
    static ZimoAdRewardController& SharedController();

    // To be called once.
    void InitAdReward();
    bool InterstitialShow(Text location);
    bool AppShelfLocationIsReady(Text location);
    void AppShelfShow(Text location);

    void ActivitiesNumberCountNotWithPara(Text event);
    void ActivitiesTimeCountNotWithPara(Text event);
    void EndActivitiesTimeCountNotWithPara(Text event);
    void ActivitiesNumberCount(Text event, const TextMap& parameters);
    void ActivitiesTimeCount(Text event, const TextMap& parameters);
    void EndActivitiesTimeCount(Text event, const TextMap& parameters);
    IHsdkAppsFlyer* AppFlyerService() const { return appFlyerService; }

    bool IsAppShelfLocationSucceed = false;
    bool IsSessionStartLocationSucceed = false;

protected:
    void OnDisable() override;

private:
    void SubscribeToHub();
    bool FetchAnalytics();
    void BeginEvent(const char* operation, Text event, const TextMap* parameters, bool timed);
    void EndEvent(const char* operation, Text event, const TextMap& parameters);

    void OnHsdkReady();
    void onHsdkResumeEvent(AppLifeCycleResumeState state);
    void OnLocationLoaded(Text location, int64_t attributes);
    void OnLocationFailed(Text location, Text message);
    void OnShown(Text location, int64_t attributes);
    void OnClosed(Text location, int64_t attributes);
    void OnConfigurationLoaded();
    void OnSplashAdded();
    void OnSplashRemoved();

    Handle<HsdkEventSystem> mHub;  // the one subscribed to
    // The manager owns these, and outlives every object.
    IHsdkLocationManagerService* _locationManager = nullptr;
    IHsdkAnalytics* analyticsService = nullptr;
    IHsdkAppsFlyer* appFlyerService = nullptr;
};

}  // namespace lark
