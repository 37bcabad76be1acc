/*
 * Turns hub events into placements, sound changes and logs, and gives game code calls for showing
 * placements and counting events. InitAdReward claims the shared handle, joins the hub and then
 * sets up the SDK, keeping the service pointers it gets. From then on the hub's events drive the
 * handlers, which show the session start placement, record load results and mute the mixer. Calls
 * from game code go through ShowIfReady for placements, and through BeginEvent and EndEvent for
 * analytics.
 */
#include "publisher/ZimoAdRewardController.h"

#include "core/GameMainController.h"
#include "engine/audio/Mixer.h"
#include "engine/ui/Pointer.h"
#include "publisher/HSDKMgr.h"
#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {
namespace {

void TracePlacement(const char* event, const std::string& text) {
    Log::Info("AppShelf : VantaLocationMgrDelegate::{} {}", event, text);
}

// The volume is set outright to 0 or 1 and calls are not counted, so the latest call decides,
// whether a placement or a splash made it.
void Silence(bool silent) { Shared<Mixer>().SetListenerVolume(silent ? 0 : 1); }

void CoverForSplash(bool covered) {
    Silence(covered);
    if (const auto main = GameMainController::SharedController()) main->ShowScreenMask(covered);
}

// The location is reported even when nothing can be shown. Show runs only if the location is
// ready, and a result of 0 from it counts as not shown, so true means that both steps passed.
bool ShowIfReady(IHsdkLocationManagerService& placements, const std::string& location, const char* what) {
    placements.ReportLocation(location);
    if (!placements.IsLocationReady(location) || placements.Show(location) == 0) return false;
    Log::Info("Showing {} for location: {}", what, location);
    return true;
}

}  // namespace

// The new component is stored but not initialised here, so InitAdReward still has to be called on
// it.
ZimoAdRewardController& ZimoAdRewardController::SharedController() {
    auto& shared = Shared<Handle<ZimoAdRewardController>>();
    if (!shared) shared = CreateObject("ZimoAdRewardController").Add<ZimoAdRewardController>();
    return *shared;
}

void ZimoAdRewardController::InitAdReward() {
    auto& shared = Shared<Handle<ZimoAdRewardController>>();
    // An instance made by SharedController finds itself in the handle and goes on. A second
    // instance destroys itself before it joins the hub, so events are not handled twice.
    if (shared && shared != this) return Destroy();
    shared = this;
    Object().KeepAcrossLevels();
    // Joining comes before Setup so that an event raised while Setup runs already has its handler.
    SubscribeToHub();

    HSDKMgr& manager = HSDKMgr::Instance();
    // After a failed Setup the service pointers stay null but the subscriptions remain.
    // InterstitialShow and OnHsdkReady can still fetch their services later.
    if (!manager.Setup()) return;
    _locationManager = manager.GetLocationManagerService();
    appFlyerService = manager.GetAppsFlyerService();
    if (FetchAnalytics()) manager.GetAppLifecycleManager()->SetConfigParams(300, 3600, 10);
}

void ZimoAdRewardController::SubscribeToHub() {
    using Self = ZimoAdRewardController;
    mHub = HsdkEventSystem::Instance();
    HsdkEventSystem& hub = *mHub;
    hub.onHsdkReady.Subscribe(this, &Self::OnHsdkReady);
    hub.onResumeEvent.Subscribe(this, &Self::onHsdkResumeEvent);
    hub.onLocationLoadedEvent.Subscribe(this, &Self::OnLocationLoaded);
    hub.onLocationFailedEvent.Subscribe(this, &Self::OnLocationFailed);
    hub.onShownEvent.Subscribe(this, &Self::OnShown);
    hub.onClosedEvent.Subscribe(this, &Self::OnClosed);
    hub.onConfigurationLoadedEvent.Subscribe(this, &Self::OnConfigurationLoaded);
    hub.onSplashAdded.Subscribe(this, &Self::OnSplashAdded);
    hub.onSplashRemoved.Subscribe(this, &Self::OnSplashRemoved);
}

void ZimoAdRewardController::OnDisable() {
    if (!mHub) return;
    // Unsubscribes this object from each event passed in. The list has to name the same nine
    // events as SubscribeToHub, so an event added there belongs here too.
    const auto leave = [this](auto&... events) { (events.Unsubscribe(this), ...); };
    leave(mHub->onHsdkReady, mHub->onResumeEvent, mHub->onLocationLoadedEvent, mHub->onLocationFailedEvent,
          mHub->onShownEvent, mHub->onClosedEvent, mHub->onConfigurationLoadedEvent, mHub->onSplashAdded,
          mHub->onSplashRemoved);
}

bool ZimoAdRewardController::FetchAnalytics() {
    analyticsService = HSDKMgr::Instance().GetAnalyticsService();
    if (!analyticsService) Log::Error("HSDK Analytics was not initialized, please check hsdk json configuration !");
    return analyticsService != nullptr;
}

bool ZimoAdRewardController::InterstitialShow(Text location) {
    // Looks the manager up again if InitAdReward did not get one, and keeps it for later calls,
    // including those to AppShelfLocationIsReady.
    if (!_locationManager) _locationManager = HSDKMgr::Instance().GetLocationManagerService();
    if (!_locationManager) Log::Error("location manager ----- null");
    return _locationManager && ShowIfReady(*_locationManager, location, "Interstitial");
}

bool ZimoAdRewardController::AppShelfLocationIsReady(Text location) {
    // Does not fetch the manager itself, so the answer is false until InitAdReward or
    // InterstitialShow has stored one.
    if (!_locationManager) {
        Log::Error("Null -- appShelf");
        return false;
    }
    Log::Info("AppShelf::IsLocationReady:{}", location);
    return _locationManager->IsLocationReady(location);
}

void ZimoAdRewardController::AppShelfShow(Text location) {
    // Asks for the manager on each call, so this works without the stored pointer. Whether the
    // shelf was shown is not passed on.
    if (auto* placements = HSDKMgr::Instance().GetLocationManagerService())
        ShowIfReady(*placements, location, "App Shelf");
}

// Null parameters mean an event without any. A timed event is one to be closed later through
// EndEvent under the same name. Without analytics only the log line is written.
void ZimoAdRewardController::BeginEvent(const char* operation, Text event, const TextMap* parameters, bool timed) {
    Log::Info("ZimoAdRewardController -> {}", operation);
    if (analyticsService) analyticsService->LogEvent(event, parameters, timed);
}

void ZimoAdRewardController::EndEvent(const char* operation, Text event, const TextMap& parameters) {
    Log::Info("ZimoAdRewardController -> {}", operation);
    if (analyticsService) analyticsService->EndLogEvent(event, &parameters);
}

void ZimoAdRewardController::ActivitiesNumberCountNotWithPara(Text event) {
    BeginEvent("ActivitiesNumberCountNotWithPara", event, nullptr, false);
}

void ZimoAdRewardController::ActivitiesTimeCountNotWithPara(Text event) {
    BeginEvent("ActivitiesTimeCountNotWithPara", event, nullptr, true);
}

void ZimoAdRewardController::EndActivitiesTimeCountNotWithPara(Text event) {
    // EndEvent takes a reference, so having no parameters is expressed as an empty map here, where
    // BeginEvent would get null.
    EndEvent("EndActivitiesTimeCountNotWithPara", event, TextMap());
}

void ZimoAdRewardController::ActivitiesNumberCount(Text event, const TextMap& parameters) {
    BeginEvent("ActivitiesNumberCountWithPara", event, &parameters, false);
}

void ZimoAdRewardController::ActivitiesTimeCount(Text event, const TextMap& parameters) {
    BeginEvent("ActivitiesTimeCountWithPara", event, &parameters, true);
}

void ZimoAdRewardController::EndActivitiesTimeCount(Text event, const TextMap& parameters) {
    EndEvent("EndActivitiesTimeCountWithPara", event, parameters);
}

void ZimoAdRewardController::OnHsdkReady() {
    // Session start is tried here only if analytics is there. OnLocationLoaded tries it without
    // that condition, which covers a placement that loads after this event.
    if (FetchAnalytics()) InterstitialShow(kSessionStartKey);
}

void ZimoAdRewardController::onHsdkResumeEvent(AppLifeCycleResumeState state) {
    Log::Info("HSDK resumed with state: {}", NameOf(state));
    // Runs for every resume state. The state itself only affects what is logged.
    HSDKMgr::Instance().AppIsReady();
    Log::Warning("HSDK resumed with state1: {}", NameOf(state));
    if (state == AppLifeCycleResumeState::ALCRS_NEW_SESSION || state == AppLifeCycleResumeState::ALCRS_RESTART_APP)
        Log::Warning("HSDK resumed with state2: {}", NameOf(state));
}

void ZimoAdRewardController::OnLocationLoaded(Text location, int64_t) {
    TracePlacement("OnLocationLoaded", location);
    Log::Error("LocationLoaded={}", location);
    // The two flags hold the latest load result of their placement: set here, cleared in
    // OnLocationFailed, and left alone by showing and closing. For "moreApps" the flag is set and
    // the next test returns, while "sessionStart" goes on to be shown at once.
    if (location == kMoreAppsKey) IsAppShelfLocationSucceed = true;
    if (location != kSessionStartKey) return;
    Log::Error("SessionStartLoaded=");
    IsSessionStartLocationSucceed = true;
    InterstitialShow(location);
}

void ZimoAdRewardController::OnLocationFailed(Text location, Text message) {
    TracePlacement("OnLocationFailed", location + ", msg:" + message);
    if (location == kSessionStartKey) IsSessionStartLocationSucceed = false;
    if (location == kMoreAppsKey) IsAppShelfLocationSucceed = false;
}

void ZimoAdRewardController::OnShown(Text location, int64_t) {
    Silence(true);
    TracePlacement("OnShown", location);
}

void ZimoAdRewardController::OnClosed(Text location, int64_t) {
    Silence(false);
    TracePlacement("OnClosed", location);
    // Sound comes back for any placement, but only the end of session start turns touches on for
    // the UI cameras.
    if (location != kSessionStartKey) return;
    for (const auto& camera : FindComponents<UiCamera>()) camera->takesTouches = true;
}

void ZimoAdRewardController::OnConfigurationLoaded() { TracePlacement("OnConfigurationLoaded", ""); }

void ZimoAdRewardController::OnSplashAdded() { CoverForSplash(true); }

void ZimoAdRewardController::OnSplashRemoved() { CoverForSplash(false); }

}  // namespace lark
