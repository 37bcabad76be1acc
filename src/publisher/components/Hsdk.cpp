/*
 * Wraps the SDK's services in calls that cope with a missing service, and turns hub events into
 * the component's own events. OnCreate claims the shared handle, sets up the SDK, joins the hub
 * and then starts social. ShowLocation stores a completion under the location's name, and Complete
 * takes it out and runs it when the hub reports that location closed or when Show fails. The
 * stored entries also serve as the record of which placements are showing.
 */
#include "publisher/components/Hsdk.h"

#include "publisher/HSDKMgr.h"
#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {
namespace {

// Indexed by InterstitialLocation, so the order has to follow the enum: POST_LEVEL is 7 and picks
// "postLevel". A new enumerator needs its name at the same position.
constexpr const char* kLocations[] = {"sessionStart", "sceneTransitions", "achievementWon", "backToMainMenu",
                                      "fail",         "genericLocation",  "inScene",        "postLevel",
                                      "preLevel",     "replayLevel",      "retry"};
constexpr const char* kSessionStart = kLocations[0];

// Hands the pointer back unchanged and logs an error if it is null, so a caller can test and use
// the result in one step.
template <class Service>
Service* Needed(Service* service, const char* operation, const char* name, const char* outcome = "") {
    if (!service) Log::Error("Hsdk: {} called although {} service does not exist.{}", operation, name, outcome);
    return service;
}

IHsdkAnalytics* Analytics(const char* operation) {
    return Needed(HSDKMgr::Instance().GetAnalyticsService(), operation, "analyitcs", " Will not send event.");
}
IHsdkSocial* Social(const char* operation) { return Needed(HSDKMgr::Instance().GetSocial(), operation, "social"); }
IHsdkBanners* Banners(const char* operation) {
    return Needed(HSDKMgr::Instance().GetBannersService(), operation, "banners");
}
void Share(const char* operation) { Needed(HSDKMgr::Instance().GetShare(), operation, "share"); }

}  // namespace

void Hsdk::OnCreate() {
    // A later instance leaves before it touches the handle, the SDK or the hub, so the first one
    // keeps its subscriptions and waiting completions.
    if (Instance()) return Object().SetActive(false).Destroy();
    Shared<Handle<Hsdk>>() = this;
    Object().KeepAcrossLevels();
    HSDKMgr::Instance().Setup();
    SubscribeToHub();
    // Comes after SubscribeToHub so that a login result raised during Init finds its handler.
    if (auto* social = HSDKMgr::Instance().GetSocial()) social->Init();
}

void Hsdk::SubscribeToHub() {
    HsdkEventSystem& hub = *HsdkEventSystem::Instance();
    hub.onResumeEvent.Subscribe(this, [this](AppLifeCycleResumeState state) {
        if (state == AppLifeCycleResumeState::ALCRS_NEW_SESSION) OnNewSession();
        if (state == AppLifeCycleResumeState::ALCRS_RESTART_APP) OnRestartGame();
    });
    // The conditional picks one of the two events by reference and then raises it.
    hub.pauseGameMusicEvent.Subscribe(this, [this](bool mute) { (mute ? OnMuteSound : OnUnmuteSound)(); });
    hub.onLocationLoadedEvent.Subscribe(this, [this](Text location, int64_t) {
        if (location == kSessionStart) ShowSessionStart();
    });
    hub.onClosedEvent.Subscribe(this, [this](Text location, int64_t) {
        // Listeners hear that session start is hidden before its completion runs.
        if (location == kSessionStart) OnSessionStartHidden();
        Complete(location);
    });
    hub.onSocialAuthenticate.Subscribe(
        this, [this](bool result) { (result ? OnGameServicesLoginSucceeded : OnGameServicesLoginFailed)(); });
}

bool Hsdk::ShowLocation(Text location, Action completion) {
    auto* placements =
        Needed(HSDKMgr::Instance().GetLocationManagerService(), "ShowLocation", "location mgr", " Will return false");
    if (placements) placements->ReportLocation(location);
    // The last test refuses a location that still has an entry. The new completion then runs at
    // once, while the one already waiting stays in place for the close.
    if (!placements || !placements->IsLocationReady(location) ||
        mLocationManagerCompletionDelegates.contains(location)) {
        CallIfSet(completion);
        return false;
    }
    if (location == kSessionStart) OnSessionStartShown();
    // Stored before Show, so a close reported during that call finds it. An empty completion is
    // stored as well, because the entry is what marks the location as showing.
    mLocationManagerCompletionDelegates[location] = std::move(completion);
    if (placements->Show(location) != 0) return true;
    Log::Error("Hsdk: ShowLocation for {} failed.", location);
    // If a close during Show has already taken the entry, this finds nothing, and the completion
    // does not run twice.
    Complete(location);
    return false;
}

void Hsdk::Complete(Text location) {
    // The entry leaves the map before the completion runs, so the completion may show the same
    // location again without being refused. A location with no entry is ignored.
    if (const auto waiting = mLocationManagerCompletionDelegates.extract(location)) CallIfSet(waiting.mapped());
}

bool Hsdk::ShowInterstitial(InterstitialLocation location, Action completion) {
    // The cast to an unsigned type turns a negative value into a huge one, so this single
    // comparison keeps both ends inside the table.
    return ShowLocation(size_t(location) < std::size(kLocations) ? kLocations[size_t(location)] : "",
                        std::move(completion));
}

void Hsdk::LogEvent(Text eventName, const QZPValue& eventParameters, int64_t analyticsAgents) {
    if (auto* analytics = Analytics("LogEvent"))
        analytics->LogEvent(analyticsAgents, eventName, eventParameters, false);
}

// Timed events go to one fixed analytics target, while LogEvent lets its caller choose.
// EndTimedEvent names only the event, so the name has to match.
void Hsdk::LogTimedEvent(Text eventName, const QZPValue& eventParameters) {
    if (auto* analytics = Analytics("LogTimedEvent"))
        analytics->LogEvent(AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, eventName, eventParameters, true);
}

void Hsdk::EndTimedEvent(Text eventName, const QZPValue& eventParameters) {
    if (auto* analytics = Analytics("EndTimedEvent")) analytics->EndLogEvent(eventName, eventParameters);
}

void Hsdk::ShowRateUs() {
    if (auto* rateUs = Needed(HSDKMgr::Instance().GetRateUs(), "ShowRateUs", "rate us")) rateUs->Show();
}

bool Hsdk::IsLoggedInGameServices() {
    auto* social = Social("IsLoggedInGameServices");
    return social && social->IsAuthenticated();
}

void Hsdk::LoginGameServices() {
    if (auto* social = Social("LoginGameServices")) social->Authenticate();
}

void Hsdk::LogoutGameServices() {
    if (auto* social = Social("LogoutGameServices")) {
        social->SignOut();
        // Raised as soon as SignOut returns, without waiting for a hub event, and not at all if
        // there is no social service.
        OnGameServicesLogout();
    }
}

void Hsdk::ShowLeaderboard() {
    if (auto* social = Social("ShowLeaderboard")) social->ShowLeaderboard();
}

void Hsdk::ReportScore(Text leaderboardId, int64_t score) {
    if (auto* social = Social("ReportScore")) social->SetPlayerScore(leaderboardId, score);
}

void Hsdk::ShowBanners() {
    if (auto* banners = Banners("ShowBanners")) banners->Show();
}

void Hsdk::HideBanners() {
    if (auto* banners = Banners("HideBanners")) banners->Hide();
}

void Hsdk::ShareScreenshot() { Share("ShareScreenshot"); }
void Hsdk::ShareImage(Text) { Share("ShareImage"); }
void Hsdk::ShareVideo(Text) { Share("ShareVideo"); }
void Hsdk::ShareAppLink() { Share("ShareAppLink"); }

std::optional<JsonMessage> Hsdk::GetGLDData(Text) {
    Needed(HSDKMgr::Instance().GetGameLevelDataService(), "GetGLDData", "game level data");
    return std::nullopt;
}

}  // namespace lark
