/*
 * Sends the publisher layer the messages a device would send and checks the events, logs and
 * screens that come out. Start or Boot sets the layer up, with an optional configuration;
 * ToDelegates and HsdkEventSystem::Tell bring messages in. Listen notes an event's label and
 * arguments in a list, and Heard hands that list over and empties it, so an expectation covers
 * what came since the previous one. Some of the work is done in later frames, which is why Frames
 * or RunFor often stands between a message and its check.
 */
#include "PublisherTest.h"
#include "engine/gesture/Gestures.h"
#include "engine/ui/Build.h"
#include "engine/ui/Pointer.h"
#include "publisher/components/Hsdk.h"
#include "publisher/components/HsdkBannersComponent.h"
#include "publisher/components/HsdkBannersDebug.h"
#include "publisher/facades/QZPFirebaseEchoAgent.h"
#include "publisher/hsdk/VantaSyncDelegate.h"
#include "publisher/units/QZPInterstitials.h"
#include "publisher/units/QZPOpenAds.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The second location's name holds a quote, which breaks code that puts names into JSON without
// escaping them. Its empty object gives it no card.
constexpr const char* kInterstitials = R"({"locationMgr":{"locations":{"retry":{"card":"moreApps"},"a\"b":{}}}})";

TEST_F(PublisherTest, TheGateOpensAfterAllThreeHaveReportedAndAgainOnEachResume) {
    Shared<Application>().platform = Platform::Editor;
    EXPECT_EQ(Manager().GetAnalyticsService(), nullptr);
    Start();
    Listen(Hub().onHsdkReady, "ready");
    // Consent, loading screen and open ad have to report, and the false result counts as a report
    // too. The gate opens between 0.15 and 0.25 seconds after the last of them, so the full second
    // before that opens nothing.
    ToDelegates("OnConsentProcessDone");
    ToDelegates("CloseLoadingScreen", R"({"result":false})");
    RunFor(1);
    ToDelegates("OnOpenAdClosed");
    RunFor(.15f);
    EXPECT_THAT(Heard(), IsEmpty());
    RunFor(.1f);
    EXPECT_THAT(Heard(), ElementsAre("ready"));

    EXPECT_TRUE(Manager().Setup());
    HsdkEventSystem::Tell("OnNativeAndroidResume");
    RunFor(1);
    EXPECT_THAT(Heard(), ElementsAre("ready"));
    EXPECT_EQ(Manager().GetSplashService(), nullptr);
    EXPECT_EQ(Logged("Could not initiate HsdkSplashService"), 2);
    EXPECT_GT(Logged("QZPCrossPromotion::Impl: failed to create native impl"), 0);
}

TEST_F(PublisherTest, EveryMessageSurvivesAnyText) {
    Start(kInterstitials);
    Hub().OnCDPStoreChangeEvent.Subscribe(this, [](auto&, CDPReason) {});
    FindComponent<QZPFirebaseEchoAgent>()->FirebaseLogEvent.Subscribe(this, [](auto&, auto&) {});
    Manager().SetDebugMode(true);

    // The plain texts include broken JSON, JSON that is no object, bytes that are not UTF-8 and
    // nesting that would exhaust a parser recursing without a limit. The loop below adds objects
    // whose keys share one value, whatever type each key expects.
    std::vector<std::string> texts = {"", "{", "null", "[1]", "7", "{}", "\xff\xfe", std::string(100000, '[')};
    for (const char* value : {"null", "true", "1e300", "-7", "\"x\"", "[[]]", R"({"a":null})"}) {
        std::string text = "{";
        for (const char* key :
             {"location",    "attributes", "hsdkError",      "consentFormType", "decisionPoint", "parameters",
              "keysChanged", "reason",     "currencyId",     "loaded",          "error",         "adHeight",
              "result",      "revenue",    "currency",       "fetchSucceeded",  "ready",         "eventName",
              "eventParams", "geo",        "installationId", "bundleName",      "errorCode",     "name",
              "params"})
            text += fmt::format(R"("{}":{},)", key, value);
        // Turns the last comma into the closing brace: {"a":7, becomes {"a":7}.
        text.back() = '}';
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        for (const std::string& message : Hub().MessageNames()) EXPECT_TRUE(Hub().Object().SendMessage(message, text));
        for (const char* message : {"OnNewQZPSession",
                                    "OnRemoteConfigUpdate",
                                    "OnPopupShown",
                                    "OnPopupClosed",
                                    "OnCrossPromotionReady",
                                    "OnCrossPromotionShown",
                                    "OnCrossPromotionClosed",
                                    "OnInterstitialLoaded",
                                    "OnInterstitialShown",
                                    "OnInterstitialClosed",
                                    "OnPromotionLoaded",
                                    "OnPromotionClosed",
                                    "OnBannersStatusChange",
                                    "OnBannersReady",
                                    "BannersOnModalViewShown",
                                    "BannersOnModalViewClosed",
                                    "OnBannersILRD",
                                    "ShowLoadingScreen",
                                    "CloseLoadingScreen",
                                    "OnOpenAdShown",
                                    "OnOpenAdClosed",
                                    "OnNativeCampaignIsReady",
                                    "OnNativeCampaignRequestShow",
                                    "OnNativeCampaignRequestHide",
                                    "onRemoteFetchCompleted",
                                    "onRemoteValueProviderReady",
                                    "onRequestValueComplete",
                                    "onRequestValueDictionaryComplete",
                                    "OnDDNALogEventCalled",
                                    "OnGotGeoCode",
                                    "OnReceivedInstallationId",
                                    "CallFirebaseLogEvent",
                                    "OnRemoteConsentModeReady",
                                    "OnPrivacySettingsPopUpClosed",
                                    "OnConsentProcessDone",
                                    "OnConsentUpdate",
                                    "OnForgetMe",
                                    "OnSocialSignInSuccess",
                                    "OnSocialSignInFail",
                                    "OnSocialSignOut",
                                    "OnODRInstalled",
                                    "OnODRFailed"})
            ToDelegates(message, text);
        // Lets work put off by these messages run before the next text, so a crash falls near its
        // cause.
        Frames(2);
    }
}

TEST_F(PublisherTest, TheHubReadsMessagesAndAnswersQueries) {
    Start(kInterstitials);
    // A second hub has to take its own object away, while the first goes on serving.
    CreateObject("second").Add<HsdkEventSystem>();
    Frames();
    EXPECT_FALSE(FindObject("second"));

    Listen(Hub().onLocationLoadedEvent, "loaded");
    Listen(Hub().OnRequestEngagementCompleteEvent, "engaged");
    Hub().OnRemoteConsentModeReadyEvent.Subscribe(this, [&](ConsentFormType type) { heard.push_back(NameOf(type)); });
    // Text that is no JSON still raises the event, with ErrorLocation and state 0. The one loaded
    // report then covers both configured locations, and a refused engagement still completes with
    // {}.
    HsdkEventSystem::Tell("OnLocationLoaded", "no json");
    ToDelegates("OnInterstitialLoaded", R"({"loaded":true})");
    ToDelegates("OnRemoteConsentModeReady", R"({"consentFormType":"any"})");
    EXPECT_FALSE(Manager().GetAnalyticsService()->RequestEngagement("say \"hi\"", nullptr));
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("loaded ErrorLocation 0", "loaded retry 2", "loaded a\"b 2", "ANY",
                                     "engaged say \"hi\" {}"));
    EXPECT_EQ(Manager().GetLocationManagerService()->GetLocations(), "retry,a\"b,sessionStart,moreApps");

    const VantaSyncDelegate proxy;
    EXPECT_TRUE(proxy.Call("sendSyncMessageWithReturn", "OnGetSceneName", "").IsNull());
    // The balance is the length of the id: gems gives 4, which comes back as text.
    Hub().onGetCurrencyBalance.Subscribe(this, [](const std::string& id, int& balance) { balance = int(id.size()); });
    EXPECT_EQ(proxy.Call("sendSyncMessageWithReturn", "OnGetCurrencyBalance", R"({"currencyId":"gems"})").String(),
              R"({"currencyBalance":"4"})");
    EXPECT_FALSE(HsdkEventSystem::HsdkEventCallbackFromNativeWithReturn("Nonsense", ""));

    Listen(Hub().onStartAnimationEndedEvent, "hub");
    // While a callback is registered it takes the message in place of the hub's event; once it is
    // unregistered the event is raised again. That gives one entry for each call.
    HsdkEventSystem::RegisterNativeCallback("onStartAnimationEnded", this, [&](auto& text) { heard.push_back(text); });
    HsdkEventSystem::HsdkEventCallbackFromNative("onStartAnimationEnded", "callback");
    HsdkEventSystem::UnregisterNativeCallback("onStartAnimationEnded", this);
    HsdkEventSystem::HsdkEventCallbackFromNative("onStartAnimationEnded", "");
    EXPECT_THAT(Heard(), ElementsAre("callback", "hub"));

    std::vector<AudioClipRef> clips;
    Hub().onPlaySoundEvent.Subscribe(this, [&](AudioClipRef clip) { clips.push_back(clip); });
    // The frames run after each pass, so the first clip has arrived before the path comes again.
    // The same clip must come back, not a second copy.
    for (int time = 0; time < 2; ++time, Frames(3))
        proxy.Call("sendSyncMessage", "onPlaySound", (Shared<Paths>().data / "resources/sfx_pop.ogg").string());
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0], clips[1]);
}

TEST_F(PublisherTest, TheBlockCoversLateComersAndPutsBackWhatItChanged) {
    Start();
    UiCamera& early = *MakeUiRoot(CreateObject()).Object().GetInChildren<UiCamera>();
    early.eventMask = 0b100100;
    auto &gestures = CreateObject().Add<GestureManager>(), &idle = CreateObject().Add<GestureManager>();
    idle.SetEnabled(false);

    HsdkEventSystem::Tell("OnSplashAdded");
    // Made after the block began, so the block has to catch it in a later frame. ORing the masks
    // proves at once that neither camera still has the UI layer.
    UiCamera& late = *MakeUiRoot(CreateObject()).Object().GetInChildren<UiCamera>();
    Frames();
    EXPECT_EQ((early.eventMask | late.eventMask) & MaskOf(kUiLayer), 0u);
    EXPECT_FALSE(gestures.Enabled());

    // Only what the block itself changed goes back: idle was off before it and stays off, and the
    // late camera returns to its full mask.
    HsdkEventSystem::Tell("OnSplashRemoved");
    EXPECT_EQ(early.eventMask, 0b100100u);
    EXPECT_EQ(late.eventMask, kAllLayers);
    EXPECT_TRUE(gestures.Enabled());
    EXPECT_FALSE(idle.Enabled());
}

TEST_F(PublisherTest, MusicResumesOnlyWhenNobodyHoldsAPause) {
    Start();
    Listen(Shared<QZPCore>().PauseGameMusicEvent, "units");
    // The two pauses overlap. Closing the interstitial is silent because the modal view still
    // holds the music; the last close gives the units 0.
    for (const char* message :
         {"OnInterstitialShown", "BannersOnModalViewShown", "OnInterstitialClosed", "BannersOnModalViewClosed"})
        ToDelegates(message);
    Listen(Hub().pauseGameMusicEvent, "hub");
    // locMgr holds a pause from here, so the splash that comes and goes within it reports nothing.
    // OnClosed with attributes 2 releases it, hence hub 1 and then hub 0.
    Hub().PauseGameMusicEventNotification(1, true, "locMgr");
    HsdkEventSystem::Tell("OnSplashAdded");
    HsdkEventSystem::Tell("OnSplashRemoved");
    HsdkEventSystem::Tell("OnClosed", R"({"attributes":2})");
    EXPECT_THAT(Heard(), ElementsAre("units 1", "units 1", "units 0", "hub 1", "hub 0"));
}

TEST_F(PublisherTest, ACompletionRunsExactlyOnceAndARefusalClosesNothing) {
    Boot(kInterstitials);
    Hsdk& sdk = CreateObject().Add<Hsdk>();
    // Gives the unit time to become ready, so the refusal below comes from the placement and not
    // from loading.
    RunFor(.5f);
    Listen(Hub().onClosedEvent, "closed");
    Listen(sdk.OnMuteSound, "mute");
    Listen(sdk.OnUnmuteSound, "unmute");

    // The unit is ready, but has no card for this placement.
    EXPECT_FALSE(sdk.ShowInterstitial(InterstitialLocation::FAIL, Note("refused")));
    ToDelegates("OnInterstitialClosed");
    EXPECT_THAT(Heard(), ElementsAre("refused"));

    // The busy completions run at once, while done waits for the close. The sound returns before
    // done runs, and the first back press uses up the card, so the second finds nothing to close.
    EXPECT_TRUE(sdk.ShowInterstitial(InterstitialLocation::RETRY, Note("done")));
    EXPECT_FALSE(sdk.ShowInterstitial(InterstitialLocation::RETRY, Note("busy")));
    EXPECT_FALSE(Shared<QZPInterstitials>().Show(Locations::USA, Note("busy too")));
    EXPECT_TRUE(Manager().OnBackPressed());
    EXPECT_FALSE(Manager().OnBackPressed());
    Frames();
    ToDelegates("OnInterstitialClosed");
    EXPECT_THAT(Heard(), ElementsAre("mute", "busy", "busy too", "unmute", "done", "closed retry 2"));

    sdk.ShareScreenshot();
    EXPECT_EQ(Logged("Hsdk: ShareScreenshot called although"), 1);
}

TEST_F(PublisherTest, AnOpeningAdHoldsTheGateAndALongPauseBeginsANewSession) {
    // Two cards come up, one for the open ad and one for the session start, and the gate waits
    // until both are closed. With a timeout of 0 the pause further down is long enough for a new
    // session and a third card.
    Start(
        R"({"openAds":{"card":"moreApps"},"sessionTimeoutSeconds":0,"locationMgr":{"locations":{"sessionStart":{"card":"moreApps"}}}})");
    EXPECT_EQ(Logged("the gate is open"), 0);
    for (int card = 0; card < 2; ++card) Click("Publisher card/Card/Close");
    EXPECT_GT(Logged("the gate is open"), 0);
    EXPECT_EQ(Logged("Device: the card"), 2);

    for (const bool paused : {true, false}) Shared<Application>().onPause(paused);
    RunFor(.5f);
    EXPECT_EQ(Logged("Device: the card"), 3);

    // One UI root is there already, and the loading screen adds a second while its flag is set.
    // Showing it again after a close has to work too.
    for (const char* message : {"ShowLoadingScreen", "CloseLoadingScreen", "ShowLoadingScreen"}) {
        ToDelegates(message);
        EXPECT_EQ(FindComponents<UiRoot>().size(), Shared<QZPOpenAds>().showingLoadingScreen ? 2u : 1u);
    }
}

TEST_F(PublisherTest, ABannerShowsByItselfAndReportsItsHeight) {
    Start(R"({"banners":{"picture":"game_bay","name":"publisher_game_bay","card":"moreApps"}})");
    auto& component = CreateObject().Add<HsdkBannersComponent>();
    component.showAutomatically = true;
    Listen(component.OnShown, "shown");
    Listen(component.OnHidden, "hidden");
    Listen(Hub().onBannerWillDisplayEvent, "modal");
    Frames(2);
    IHsdkBanners& banners = *Manager().GetBannersService();
    EXPECT_TRUE(banners.IsActive());
    EXPECT_EQ(banners.GetAdHeight(), 72);
    Click("Strip");
    component.Hide();
    Frames();
    EXPECT_FALSE(banners.IsActive());

    // The placeholder's report reaches the listener on the component, which adds the second shown
    // at the end of the list.
    HsdkBannersDebug placeholder;
    placeholder.Show();
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("shown", "modal", "hidden", "shown"));
}

}  // namespace

}  // namespace lark
