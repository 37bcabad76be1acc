// The hub's messages and queries, by name. Their texts come from outside and may be anything.
#include <nlohmann/json.hpp>

#include "engine/system/Text.h"
#include "publisher/HSDKMgr.h"
#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {
namespace {

using LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC;

// Returns the message even when the text did not parse, so the decision to go on lies with the
// caller. The placement messages carry on with fallback values, while the engagement message
// stops.
JsonMessage DeserializedJsonMessage(const std::string& text) {
    JsonMessage json(text);
    if (!json) Log::Error("Didn't manage to convert from json string {}", text);
    return json;
}

// Writes in debug mode alone, which keeps the full message texts out of ordinary logs.
void Trace(const char* message, const std::string& text) {
    if (HSDKMgr::Instance().DebugMode()) Log::Info("HsdkEventSystem : VantaLocationMgrDelegate::{} {}", message, text);
}

}  // namespace

void HsdkEventSystem::AnswerPlainMessages() {
    // Messages that carry nothing to read. The table points at events that are members of the hub,
    // so the pointers outlast this local array.
    const std::pair<const char*, const Event<>*> relays[] = {
        {"OnHSDKReady", &onHsdkReady},
        {"OnConfigurationLoaded", &onConfigurationLoaded},
        {"onBannerShown", &onBannerShownEvent},
        {"onBannerConfigurationUpdate", &onBannerConfigurationUpdateEvent},
        {"onBannerWillDisplay", &onBannerWillDisplayEvent},
        {"onBannerClose", &onBannerCloseEvent},
        {"onBannerHidden", &onBannerHiddenEvent},
        {"onStartAnimationEnded", &onStartAnimationEndedEvent},
    };
    // The pointer is copied into the handler, because the array and its entries are gone by the
    // time a message comes.
    for (const auto& [message, event] : relays) On(message, [event = event](Text) { (*event)(); });

    // Subscribers hear of the configuration before OnGLDReady runs.
    On("OnConfigurationReady", [this](Text) {
        onConfigurationReady();
        OnGLDReady();
    });
    On("onBannerFailed", [this](Text) {
        Log::Info("HsdkEventSystem: Banners failed !!");
        onBannerFailedEvent();
    });
    // Paired with OnSplashRemoved: touches are blocked and music paused here, and both are undone
    // there. The same caller constant marks the pause and its end, so the two must be changed
    // together.
    On("OnSplashAdded", [this](Text) {
        BlockTouches();
        onSplashAdded();
        PauseGameMusicEventNotification(LOCATION_MGR_ATTR_PLAYING_MUSIC, true, MUSIC_PAUSE_CALLER_SPLASH);
    });
    On("OnSplashRemoved", [this](Text) {
        UnblockTouches();
        onSplashRemoved();
        PauseGameMusicEventNotification(LOCATION_MGR_ATTR_PLAYING_MUSIC, false, MUSIC_PAUSE_CALLER_SPLASH);
    });
    // The message text is itself the sound's path, not JSON. Loading runs as a routine, so the
    // handler returns without waiting for it.
    On("onPlaySound", [this](Text path) { Start(LoadShelfSound(path)); });
}

void HsdkEventSystem::AnswerPlacementMessages() {
    // `first` runs before the event is raised, and hears the attributes.
    const auto placement = [this](const char* message, const Event<Text, int64_t>& event,
                                  std::function<void(int64_t)> first) {
        // The message and the preparing action are copied, as they are locals of this method,
        // while the event is taken by reference because it belongs to the hub.
        On(message, [message, &event, first](Text text) {
            Trace(message, text);
            const JsonMessage json = DeserializedJsonMessage(text);
            // Comes before the event so that subscribers find the state settled: on OnClosed,
            // touches work again and the music has been told to resume by the time they run.
            CallIfSet(first, json.Integer("attributes"));
            // Subscribers are called even if the message names no location, and then get
            // "ErrorLocation" as the name.
            event(json.Has("location") ? json.Text("location") : "ErrorLocation", json.Integer("attributes"));
        });
    };
    // Passes the attributes from the message on, so that the music notification concerns the same
    // placement.
    const auto resumeMusic = [this](int64_t attributes) {
        PauseGameMusicEventNotification(attributes, false, MUSIC_PAUSE_CALLER_LOC_MGR);
    };
    placement("OnLocationLoaded", onLocationLoadedEvent, {});
    placement("OnShown", onShownEvent, [this](int64_t) { BlockTouches(); });
    // Only the music is resumed. Touches are blocked by OnShown, so a placement that never showed
    // has nothing to unblock.
    placement("OnShownFailed", onShownFailedEvent, resumeMusic);
    // Undoes the block made by OnShown. The music lambda is captured by copy, since the handler
    // outlives this method.
    placement("OnClosed", onClosedEvent, [this, resumeMusic](int64_t attributes) {
        UnblockTouches();
        resumeMusic(attributes);
    });

    On("OnLocationFailed", [this](Text text) {
        Trace("OnLocationFailed", text);
        const JsonMessage json = DeserializedJsonMessage(text);
        onLocationFailedEvent(json.Text("location"), json.Text("hsdkError"));
    });
    // Raises onConfigurationLoadedEvent, which is a different event from the onConfigurationLoaded
    // that the plain OnConfigurationLoaded message raises.
    On("OnLocMgrConfigurationLoaded", [this](Text text) {
        Trace("OnConfigurationLoaded", text);
        onConfigurationLoadedEvent();
    });
}

void HsdkEventSystem::AnswerLifeCycleMessages() {
    const auto nativeCall = [this](const char* message, Action action) {
        // Captures by value, because the message pointer and the action are parameters that end
        // before the first native call arrives.
        On(message, [=](Text) {
            Log::Info("NATIVE CALL {}", message);
            CallIfSet(action);
        });
    };
    On("onResumed", [this](Text) { onResumed(); });
    // Three messages lead to onResumed. These two are logged as native calls; the plain one above
    // is not.
    for (const char* message : {"applicationDidBecomeActive", "OnNativeAndroidResume"})
        nativeCall(message, [this] { onResumed(); });
    nativeCall("applicationWillResignActive",
               [] { HSDKMgr::Instance().GetAppLifecycleManager()->ApplicationWillResignActive(); });
    for (const char* message :
         {"didFinishLaunchingWithOptions", "applicationDidEnterBackground", "applicationWillEnterForeground",
          "applicationDidFinishLaunching", "willFinishLaunchingWithOptions", "OnNativeAndroidStart",
          "OnNativeAndroidStop", "OnNativeAndroidDestroy", "OnNativeAndroidBackPressed"}) {
        // An empty action: these calls leave a log line and do nothing else.
        nativeCall(message, {});
    }
    // Answered on purpose with nothing, not even a log line.
    for (const char* message : {"onPaused", "onStop", "onStart"}) On(message, [](Text) {});
}

void HsdkEventSystem::AnswerServiceMessages() {
    On("OnRemoteConsentModeReady", [this](Text text) { OnRemoteConsentModeReady(text); });
    On("OnPermissionsRequestResult", [this](Text text) {
        Log::Info("HsdkEventSystem::OnPermissionsRequestResult jsonMessage: {}", text);
        const auto [permissions, granted] = AndroidPermissionsWrapper::ParseResult(text);
        // The wrapper is told first, then the event is raised, so a subscriber runs after the
        // wrapper has dealt with the result. Without a wrapper the event still goes out.
        if (auto* wrapper = AndroidPermissionsWrapper::Instance())
            wrapper->PassOnRequestPermissionsResult(permissions, granted);
        OnRequestPermissionsResultEvent(permissions, granted);
    });
    On("OnRequestEngagementComplete", [this](Text text) {
        const JsonMessage json = DeserializedJsonMessage(text);
        const QZPValue& parameters = json.Member("parameters");
        // Text that did not parse raises no event. Parameters that are missing or not an object
        // reach subscribers as a null value, so they need not expect a list or a number.
        if (json)
            OnRequestEngagementCompleteEvent(json.Text("decisionPoint"),
                                             parameters.is_object() ? parameters : QZPValue());
    });
    On("OnCDPUpdate", [this](Text text) {
        // The keys come as one text: "a;b" becomes the two keys a and b. Without that text nothing
        // is raised.
        if (const auto keys = DeserializedJsonMessage(text).FindText("keysChanged"))
            OnCDPUpdateEvent(SplitAt(*keys, ';'));
    });
    On("OnCDPStoreChange", [this](Text text) {
        // Leaves before parsing when nobody listens, so bad text is then not logged either.
        if (!OnCDPStoreChangeEvent.HasSubscribers()) return;
        const JsonMessage json = DeserializedJsonMessage(text);
        // The number 1 means a change of account; any other number counts as a change on the
        // server.
        const CDPReason reason = json.Integer("reason") == 1 ? CDPReason::ACCOUNT_CHANGE : CDPReason::SERVER_CHANGE;
        if (const auto keys = json.FindText("keysChanged")) OnCDPStoreChangeEvent(SplitAt(*keys, ';'), reason);
    });
}

void HsdkEventSystem::AnswerQueries() {
    // Queries are put into mHandlers directly because they return a value to Java. The subscriber
    // fills in the optional by reference; if none does, the answer is an empty JavaValue and not a
    // JSON text.
    mHandlers["OnGetSceneName"] = [this](Text) {
        std::optional<std::string> name;
        onGetSceneName(name);
        return name ? JavaValue(QZPJson::Serialize({{"sceneName", *name}})) : JavaValue();
    };
    mHandlers["OnGetCurrencyBalance"] = [this](Text text) {
        int balance = 0;
        onGetCurrencyBalance(DeserializedJsonMessage(text).Text("currencyId"), balance);
        // Tells an unanswered query from an empty purse: a subscriber that leaves the balance at 0
        // gives "0", while no subscriber at all gives an empty text. The number is sent as text in
        // both cases.
        return QZPJson::Serialize(
            {{"currencyBalance", onGetCurrencyBalance.HasSubscribers() ? std::to_string(balance) : ""}});
    };
    mHandlers["CallGetPlayerScore"] = [this](Text) {
        // Stays 0 if no subscriber sets it, so Java cannot tell a missing score from a score of 0.
        int score = 0;
        OnGetPlayerScore(score);
        return score;
    };
}

}  // namespace lark
