// The hub through which the publisher's side talks back: it turns messages into events, blocks the game's input under
// a full-screen view and decides when the music may play again.
#pragma once

#include <map>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "publisher/hsdk/HsdkSingleton.h"
#include "publisher/hsdk/InputBlock.h"
#include "publisher/permissions/AndroidPermissionsWrapper.h"
#include "publisher/support/PublisherTypes.h"
#include "publisher/support/QZPJson.h"

namespace lark {

class IHsdkAnalytics;

class HsdkEventSystem : public HsdkSingleton<HsdkEventSystem> {
public:
    using Text = const std::string&;
    using Keys = const std::vector<std::string>&;

    static constexpr const char* kName = "HsdkEventSystem";
    static constexpr const char* MUSIC_PAUSE_CALLER_LOC_MGR = "locMgr";
    static constexpr const char* MUSIC_PAUSE_CALLER_SPLASH = "splash";

    // Handles a message or a query at once, and gives a query's answer. None for a name that the hub does not know.
    std::optional<JavaValue> Dispatch(Text name, Text text = {});
    // The same for whoever needs no answer; nothing happens while the application is quitting.
    static void Tell(Text name, Text text = {});
    std::vector<std::string> MessageNames() const;

    // The direct way in for native code. A message with callbacks goes to them in place of the hub.
    static void RegisterNativeCallback(Text message, const Tracked* subscriber, std::function<void(Text)> callback);
    static void UnregisterNativeCallback(Text message, const Tracked* subscriber);
    static void HsdkEventCallbackFromNative(Text message, Text param);
    static std::optional<std::string> HsdkEventCallbackFromNativeWithReturn(Text methodName, Text message);
    // Android needs none of these.
    void RegisterSendDirectMessageToVantaCallback() {}
    void RegisterSendDirectMessageToVantaCallbackWithReturn() {}
    void Init() {}
    void LocationMgrStart() {}
    void RegisterNativeCallbacksAfterHsdkInitialization() {}

    void PauseGameMusicEventNotification(int64_t attributes, bool pause, Text caller);
    void NotifyOnSocialAuthenticate(bool result) { onSocialAuthenticate(result); }
    void CallSocialSignOutEvent() { onSocialSignOut(); }
    void OnRemoteConsentModeReady(Text message);
    // Raises onResumeEvent at the end of the frame.
    void OnResumeEvent(AppLifeCycleResumeState state);
    void SetAnalyticsDelegate(Handle<IHsdkAnalytics> analytics) { _analytics = std::move(analytics); }
    RoutineHandle ExecCoroutine(Routine routine) { return Start(std::move(routine)); }
    void BlockTouches();
    void UnblockTouches();

    Event<AppLifeCycleResumeState> onResumeEvent;
    Event<> onConfigurationReady, onHsdkReady;
    Event<AudioClipRef> onPlaySoundEvent;
    Event<> onStartAnimationEndedEvent;
    Event<> onBannerShownEvent, onBannerFailedEvent, onBannerConfigurationUpdateEvent, onBannerWillDisplayEvent,
        onBannerCloseEvent, onBannerHiddenEvent;
    Event<bool> pauseGameMusicEvent;
    Event<Text, int64_t> onLocationLoadedEvent, onShownEvent, onShownFailedEvent,
        onClosedEvent;                        // location, attributes
    Event<Text, Text> onLocationFailedEvent;  // location, error
    Event<> onConfigurationLoadedEvent, onSplashAdded, onSplashRemoved, onConfigurationLoaded;
    Event<bool> onSocialAuthenticate;
    Event<> onSocialSignOut;
    PermissionsResultEvent OnRequestPermissionsResultEvent;
    Event<Keys, CDPReason> OnCDPStoreChangeEvent;
    Event<Keys> OnCDPUpdateEvent;
    Event<Text, const QZPValue&> OnRequestEngagementCompleteEvent;
    Event<> OnGLDReady;
    Event<ConsentFormType> OnRemoteConsentModeReadyEvent;
    Event<bool> OnBlockTouchesEvent, onBlockTouches;

    // Queries: a subscriber fills in the last argument.
    Event<std::optional<std::string>&> onGetSceneName;
    Event<Text, int&> onGetCurrencyBalance;
    Event<int&> OnGetPlayerScore;

protected:
    void OnCreate() override;
    void Update() override { BlockTouchesIfNeeded(); }

private:
    void On(Text message, std::function<void(Text)> handler);
    void AnswerPlainMessages();
    void AnswerPlacementMessages();
    void AnswerLifeCycleMessages();
    void AnswerServiceMessages();
    void AnswerQueries();

    void BlockTouchesIfNeeded();
    void onResumed();
    Routine LoadShelfSound(std::string path);
    Routine RaiseResumeAtEndOfFrame(AppLifeCycleResumeState state);

    std::map<std::string, std::function<JavaValue(Text)>> mHandlers;
    OrderedMap<std::string, bool> _musicPauseDic;
    InputBlock mInputBlock;
    bool _touchesBlocked = false;
    Handle<IHsdkAnalytics> _analytics;
    std::string _appShelfAudioClipSourcePath;
    AudioClipRef _ac;
};

}  // namespace lark
