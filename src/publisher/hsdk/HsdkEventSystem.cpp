/*
 * Carries named text messages to the handlers in mHandlers, which OnCreate fills before it offers
 * the same names through Answer. A direct native call tries the shared callback table first and
 * falls back on Dispatch. State kept between messages records who holds the music paused, whether
 * touches are blocked, and the last shelf sound loaded. Update re-applies the touch block, so
 * input that appears later is covered too.
 */
#include "publisher/hsdk/HsdkEventSystem.h"

#include "engine/assets/WebRequest.h"
#include "engine/system/Files.h"
#include "publisher/HSDKMgr.h"

namespace lark {
namespace {

struct NativeCallbacks {
    std::map<std::string, Event<const std::string&>> _nativeEventsDict;
};

}  // namespace

void HsdkEventSystem::OnCreate() {
    HsdkSingleton::OnCreate();
    AnswerPlainMessages();
    AnswerPlacementMessages();
    AnswerLifeCycleMessages();
    AnswerServiceMessages();
    AnswerQueries();
    // This loop has to come last, because it covers only the names already in mHandlers. The
    // capture copies the string itself, since the list from MessageNames() is gone once the loop
    // ends.
    for (Text name : MessageNames()) Answer(name, [this, name](Text text) { Dispatch(name, text); });
}

void HsdkEventSystem::On(Text message, std::function<void(Text)> handler) {
    // A plain message has no answer, so the wrapper returns an empty JavaValue. Dispatch can thus
    // tell a handled message from an unknown name, which gives nullopt. Registering a name again
    // replaces its handler.
    mHandlers[message] = [handler = std::move(handler)](Text text) {
        handler(text);
        return JavaValue();
    };
}

std::optional<JavaValue> HsdkEventSystem::Dispatch(Text name, Text text) {
    const auto handler = mHandlers.find(name);
    return handler == mHandlers.end() ? std::nullopt : std::optional(handler->second(text));
}

void HsdkEventSystem::Tell(Text name, Text text) {
    if (const auto hub = Instance()) hub->Dispatch(name, text);
}

std::vector<std::string> HsdkEventSystem::MessageNames() const {
    std::vector<std::string> names;
    for (const auto& entry : mHandlers) names.push_back(entry.first);
    return names;
}

void HsdkEventSystem::RegisterNativeCallback(Text message, const Tracked* subscriber,
                                             std::function<void(Text)> callback) {
    // The table lives outside the hub, so registering neither needs nor creates an instance.
    Shared<NativeCallbacks>()._nativeEventsDict[message].Subscribe(subscriber, std::move(callback));
}

void HsdkEventSystem::UnregisterNativeCallback(Text message, const Tracked* subscriber) {
    Shared<NativeCallbacks>()._nativeEventsDict[message].Unsubscribe(subscriber);
}

void HsdkEventSystem::HsdkEventCallbackFromNative(Text message, Text param) {
    Log::Info("P/Invoke HsdkEventCallbackFromNative({},{})", message, param);
    if (message.empty()) return Log::Error("P/Invoke HsdkEventCallbackFromNative( NULL ,{})", param);
    const auto& callbacks = Shared<NativeCallbacks>()._nativeEventsDict[message];
    // Once the last subscriber has left, the message reaches the hub again.
    if (callbacks.HasSubscribers()) return callbacks(param);
    Tell(message, param);
}

std::optional<std::string> HsdkEventSystem::HsdkEventCallbackFromNativeWithReturn(Text methodName, Text message) {
    const auto hub = Instance();
    const auto answer = hub ? hub->Dispatch(methodName, message) : std::nullopt;
    // An empty text counts as no answer. The log line below tells a known name without a text from
    // a name that was not found.
    if (answer && !answer->String().empty()) return answer->String();
    Log::Info("HsdkEventCallbackFromNativeWithReturn:: {} - {}", methodName,
              answer ? "return object is null or not string." : "not found.");
    return std::nullopt;
}

void HsdkEventSystem::PauseGameMusicEventNotification(int64_t attributes, bool pause, Text caller) {
    HSDKMgr& manager = HSDKMgr::Instance();
    const IHsdkLocationManagerService* placements = manager.GetLocationManagerService();
    // While the placement view is visible the call is dropped whole, so _musicPauseDic keeps its
    // earlier entry for this caller.
    if (placements && placements->IsViewVisible()) return;

    _musicPauseDic[caller] = pause;
    bool held = false;
    for (const auto& [holder, pauses] : _musicPauseDic) {
        if (manager.DebugMode()) Log::Info("Current music pause dictionary entry :: {}, {}", holder, pauses);
        held |= pauses;
    }
    // A resume is raised only when no caller still holds a pause. If "splash" and "locMgr" have
    // both paused, a false from "locMgr" leaves held true and raises nothing; the later false from
    // "splash" raises the event. Without the playing-music attribute the entry is still recorded,
    // but no event follows.
    if ((attributes & LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC) && (pause || !held))
        pauseGameMusicEvent(pause);
}

void HsdkEventSystem::OnRemoteConsentModeReady(Text message) {
    Log::Info("HsdkEventSystem::OnRemoteConsentModeReady jsonMessage: {}", message);
    if (!OnRemoteConsentModeReadyEvent.HasSubscribers())
        return Log::Info("HsdkEventSystem::OnRemoteConsentModeReadyEvent is null");
    OnRemoteConsentModeReadyEvent(ConsentFormTypeNamed(JsonMessage(message).Text("consentFormType")));
}

void HsdkEventSystem::OnResumeEvent(AppLifeCycleResumeState state) {
    Log::Info("HSDKEventSystem: OnResumeEvent - {}", NameOf(state));
    if (onResumeEvent.HasSubscribers()) Start(RaiseResumeAtEndOfFrame(state));
}

Routine HsdkEventSystem::RaiseResumeAtEndOfFrame(AppLifeCycleResumeState state) {
    co_await EndOfFrame();
    onResumeEvent(state);
}

void HsdkEventSystem::onResumed() {
    const AppLifeCycleResumeState state = HSDKMgr::Instance().GetAppLifecycleManager()->OnResume();
    Log::Info("hsdkService resume with state:{}", NameOf(state));
    if (state != AppLifeCycleResumeState::ALCRS_NONE) onResumeEvent(state);
}

void HsdkEventSystem::BlockTouches() {
    OnBlockTouchesEvent(true);
    // Blocks are not counted: one UnblockTouches ends them, however often this was called.
    _touchesBlocked = true;
    onBlockTouches(true);
    mInputBlock.Cover();
}

void HsdkEventSystem::UnblockTouches() {
    OnBlockTouchesEvent(false);
    // If the flag stayed up, the next Update would cover the input again.
    _touchesBlocked = false;
    onBlockTouches(false);
    mInputBlock.Lift();
}

// A level may load, or a camera appear, under the view.
void HsdkEventSystem::BlockTouchesIfNeeded() {
    // The flag is tested first, so Cover touches nothing while no block is on. When it meets
    // something new, BlockTouches repeats both events.
    if (_touchesBlocked && mInputBlock.Cover()) BlockTouches();
}

// The path is taken by value because the routine can outlive its caller's string while it waits
// for the request.
Routine HsdkEventSystem::LoadShelfSound(std::string path) {
    if (!_ac || path != _appShelfAudioClipSourcePath) {
        const auto request = WebRequest::Get(FileUrl(path));
        co_await request->Done();
        const AudioClipRef clip = request->Error().empty() ? AudioClip::FromBytes(request->Bytes(), path) : nullptr;
        // A failed load raises no event and leaves the earlier clip and its path as a matching
        // pair.
        if (!clip) co_return;
        _ac = clip;
        _appShelfAudioClipSourcePath = path;
    }
    onPlaySoundEvent(_ac);
}

}  // namespace lark
