// The operations that the game itself never calls, each run down to the device and back.
#include "PublisherTest.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Label.h"
#include "publisher/components/Hsdk.h"
#include "publisher/facades/QZPAnalytics.h"
#include "publisher/facades/QZPFirebaseEchoAgent.h"
#include "publisher/facades/QZPGameProgression.h"
#include "publisher/facades/QZPOnDemandsResources.h"
#include "publisher/facades/QZPPrivacySettings.h"
#include "publisher/facades/QZPRateUs.h"
#include "publisher/facades/QZPSocial.h"
#include "publisher/hsdk/HsdkRecords.h"
#include "publisher/hsdk/HsdkUtils.h"
#include "publisher/units/QZPBanners.h"
#include "publisher/units/QZPInterstitials.h"
#include "publisher/units/QZPPopupMgr.h"
#include "publisher/units/QZPPromotion.h"

namespace lark {
namespace {

using testing::ElementsAre;

// A merge patch over the shipped configuration, and the answers below rest on its entries: hat is
// read back as red, storeUrl ends up in the "offered:" lines, and moreApps is the card that
// ShowAppShelf opens. Changing a value here means changing the text expected of the device too.
constexpr const char* kEverything = R"({"online":true,"ccpa":true,"storeUrl":"https://store.example/larkspin",
    "remoteValues":{"hat":"red"},"nativeCampaign":{"":{}},"banners":{"picture":"game_bay"},
    "locationMgr":{"locations":{"retry":{"card":"moreApps"}}}})";

class Operations : public PublisherTest {
protected:
    // One operation and the text that it must leave in the log.
    struct Call {
        Action run;
        const char* logs;
    };

    // Compares the count of the text before and after the call, so lines left by earlier calls do
    // not matter. The store offer shows this: it is expected from both Popup and ShowRateUs, and
    // the second call has to raise the count by one again. An operation that stays silent fails,
    // and so does one that logs its text twice.
    void ExpectEachToLog(const std::vector<Call>& calls) {
        for (const auto& [run, logs] : calls) {
            const int before = Logged(logs);
            run();
            // The line may come later than the call itself, so two frames pass before it is
            // counted.
            Frames(2);
            EXPECT_EQ(Logged(logs), before + 1) << logs;
        }
    }

    // The bridge logs every class, method or field that the device lacks.
    void TearDown() override { EXPECT_EQ(Logged("Java: ") + Logged("has no receiver"), 0); }
};

// Calls the controller, the component, the services and the facades in turn. The number after "to"
// in the expected lines differs with the route taken: mainScreen goes to 2 through the service and
// to 6 through the game progression.
TEST_F(Operations, EveryReportReachesTheDevice) {
    Start(kEverything);
    auto& game = ZimoAdRewardController::SharedController();
    auto& sdk = CreateObject().Add<Hsdk>();
    auto& service = *Manager().GetAnalyticsService();
    auto& analytics = Shared<QZPAnalytics>();
    auto& progress = Shared<QZPGameProgression>();
    const TextMap hat = {{"hat", "red"}};
    // The entries run from top to bottom in one world, and some need their predecessors: a timed
    // event is started before it is ended, banners are shown (height 72) before they are hidden
    // (height 0), and the player logs in before a score is reported. Keep such pairs in order when
    // adding entries.
    ExpectEachToLog({
        {[&] { game.ActivitiesNumberCountNotWithPara("a"); }, "Device: event a to 1 {}"},
        {[&] { game.ActivitiesNumberCount("a", hat); }, R"(Device: event a to 1 {"hat":"red"})"},
        {[&] { game.ActivitiesTimeCount("a", hat); }, R"(timed event a to 1 {"hat":"red"})"},
        {[&] { game.EndActivitiesTimeCount("a", hat); }, R"(a ends after 0.0 s {"hat":"red"})"},
        {[&] { sdk.LogEvent("b", nullptr, 4); }, "Device: event b to 4"},
        {[&] { sdk.LogTimedEvent("b", nullptr); }, "timed event b to 2"},
        {[&] { sdk.EndTimedEvent("b", nullptr); }, "timed event b ends"},
        {[&] { service.ReachedMainScreen(nullptr); }, "mainScreen to 2"},
        {[&] {
             // The generators nest: the virtual currency built from 3 becomes part of the products
             // spent, next to 1 item and 2 of real currency, and the device has to receive that
             // same nesting as JSON.
             service.LogComplexEvent("c",
                                     service.generateProductsSpent(1, 2, service.generateVirtualCurrency(3, "", "")));
         },
         R"(c to 2 {"items":1,"realCurrency":2,"virtualCurrencies":{"virtualCurrency":{"virtualCurrencyAmount":3}}})"},
        {[&] { progress.ReachedMainScreen(nullptr); }, "mainScreen to 6"},
        {[&] { progress.TutorialStep(false, 1, "a", "b", nullptr); }, R"(tutorialStep to 6 {"stepType":"optional")"},
        {[&] { progress.MissionAbandoned(nullptr); }, "missionAbandoned to 6"},
        {[&] { progress.MissionFailed(nullptr); }, "missionFailed to 6"},
        {[&] { analytics.AttDidShow(nullptr); }, "aTTDidShow to 6"},
        {[&] { analytics.ExcludeFromABTest("d"); }, R"(excludeFromABTest to 7 {"decisionPoint":"d"})"},
        {[&] { analytics.SetUserProperties(hat); }, "user property hat = red"},
        {[&] { analytics.TriggerOnDeltaDnaReady(true, "me"); }, "decision points ready: true"},
        {[] { QZPFirebaseEchoAgent::SetInstanceIdFirebase("id"); }, R"(InstallationId: {"installationId":"id"})"},
        {[] { Manager().ReportLevel(3); }, "the player's level is 3"},
        {[] { Shared<QZPPopupMgr>().OnShown("x"); }, "popup onShow x"},
        {[] { Shared<QZPRateUs>().Popup(); }, "offered: https://store.example/larkspin"},
        {[&] { sdk.ShowRateUs(); }, "offered: https://store.example/larkspin"},
        {[&] { sdk.ShowBanners(); }, "height 72"},
        {[&] { sdk.HideBanners(); }, "height 0"},
        {[&] { sdk.LoginGameServices(); }, "OnAuthenticate: True"},
        {[&] { sdk.ReportScore("dance", 42); }, "SetPlayerScore:42,Leaderboard id:dance"},
        {[] { Manager().GetSocial()->ResetAllAchievements(); }, "ResetAllAchievements not implemented."},
        {[&] { sdk.LogoutGameServices(); }, "SocialService::OnSignOut"},
        {[&] { sdk.ShareImage("a.png"); }, "ShareImage called although"},
        {[&] { sdk.ShareVideo("a.mp4"); }, "ShareVideo called although"},
        {[&] { sdk.ShareAppLink(); }, "ShareAppLink called although"},
        {[&] { analytics.ShowImageMessage("d"); }, "ShowImageMessage:decisionPoint=d"},
        {[&] { analytics.OnDecisionPointResponse("d", nullptr); }, "OnDecisionPointResponse: decisionPoint=d"},
        {[] { Shared<QZPCore>().setGeoServiceAlwaysReturnLocation("US"); }, "Feature unavailible unless in iOS"},
        {[] { Shared<QZPCore>().Setup(); }, "was called already in this lifecycle."},
        {[&] { sdk.GetGLDData("x"); }, "GetGLDData called although"},
        {[&] { sdk.ShowAppShelf(); }, "Device: the card moreApps"},
    });
    // The list above logged in and later logged out again, so this also shows that logging out
    // changes the state that the component reports.
    EXPECT_FALSE(sdk.IsLoggedInGameServices());
}

// Here the answers that come back are checked, first those returned directly and then, through
// heard, those given to callbacks.
TEST_F(Operations, EveryQuestionIsAnsweredByTheDevice) {
    // Set before Start; the GB in it is the region that GetGeoCodeWhenReady reports at the end of
    // the test.
    Shared<Application>().language = "en_GB";
    Start(kEverything);
    auto& analytics = Shared<QZPAnalytics>();
    // The device is told this id and the level first, because GetInstanceIdFirebase and
    // GetAdditionalParams are then expected to give them back.
    QZPFirebaseEchoAgent::SetInstanceIdFirebase("id");
    analytics.LevelUp("skin", "up", 4, nullptr);
    EXPECT_EQ(analytics.GetInstanceIdFirebase(), "id");
    EXPECT_EQ(analytics.GetAdditionalParams().Integer("userLevel"), 4);
    EXPECT_EQ(analytics.GetStringValue("hat"), "red");
    EXPECT_TRUE(analytics.IsRemoteFetchComplete());
    EXPECT_TRUE(Shared<QZPPrivacySettings>().IsCcpaJurisdiction());
    EXPECT_EQ(Shared<QZPPrivacySettings>().GetAudienceMode(), HSDKAudienceMode::CHILDREN);
    EXPECT_TRUE(Shared<QZPSocial>().ShouldShowSignInButton());
    EXPECT_TRUE(Shared<QZPOnDemandsResources>().IsBundleInstalled("bgs/beach.texab"));
    EXPECT_TRUE(Manager().GetNativeCampaign()->IsReady("any"));
    EXPECT_THAT(Shared<QZPCore>().Impl().GetPackageInfo(), testing::StartsWith(Manager().BundleIdentifier()));
    EXPECT_EQ(HsdkUtils::CreateJavaJSONObjectFromDictionary({{"a", 1}})->Call("toString").String(), R"({"a":1})");
    HsdkUtils::MakeDir(home.Path() / "a/b");
    EXPECT_TRUE(is_directory(home.Path() / "a/b"));
    const char* const kinds[] = {"RED_HAT", "BLUE_HAT"};
    // The result is an index into the names: "blue" finds BLUE_HAT at 1, although case and length
    // differ. "green" matches neither name and yields no value.
    EXPECT_EQ(HsdkUtils::GetEnumFromString("blue", "Kind", kinds), 1);
    EXPECT_FALSE(HsdkUtils::GetEnumFromString("green", "Kind", kinds));
    EXPECT_EQ(HsdkInternalSettingsData::Load().ToString(), "socialGamePackage:false");

    // The progress is reported before the card is opened, and the card then shows it with one
    // decimal, 50 as 50.0.
    Manager().GetSocial()->ReportProgress("twirl", 50);
    Manager().GetSocial()->ShowAchievements();
    EXPECT_EQ(FindObject("Records/Card/Text")->Get<Label>()->text, "twirl: 50.0\n");

    // Three callbacks write to heard from here on, and the single check at the end also fixes
    // their order.
    analytics.GetGeoCodeWhenReady([&](auto& region) { heard.push_back(region); });
    Shared<QZPPrivacySettings>().ShowPrivacySettings(Note("privacy closed"));
    // The callback given to ShowPrivacySettings is due when the player leaves the screen, so the
    // test presses its OK button and lets .3 s pass before it opens the interstitial.
    FindObject("Privacy")->FindDescendant("OK")->Get<TouchArea>()->onClick();
    RunFor(.3f);
    // The callback reads the currency straight out of the optional data, so the closing message
    // sent next has to carry a currency.
    Shared<QZPInterstitials>().ShowWithILRD("retry", [&](const MaybeILRD& data) { heard.push_back(data->currency); });
    ToDelegates("OnInterstitialClosed", R"({"currency":"EUR"})");
    EXPECT_THAT(Heard(), ElementsAre("GB", "privacy closed", "EUR"));
}

// Puts the same questions to units that are switched off on a device and to units in the editor.
// Callers must get a usable answer, and their callbacks must still run, in both cases.
TEST_F(Operations, AUnitThatIsSwitchedOffOrOffADeviceStillAnswers) {
    // Boot leaves out InitAdReward, so the choice of services is in place before the units are
    // asked for anything.
    Boot(kEverything);
    Shared<QZPCore>().SetIncludedServices(QZPIncludedServices{
        .analytics = false, .banners = false, .interstitials = false, .privacySettings = false, .rateUs = false});
    for (const bool onDevice : {true, false}) {
        // The second pass needs a world of its own. The platform is set after Restart and before
        // Start, so that the start already runs as the editor.
        if (!onDevice) {
            Restart();
            Shared<Application>().platform = Platform::Editor;
            Start();
        }
        auto& analytics = Shared<QZPAnalytics>();
        EXPECT_FALSE(Shared<QZPBanners>().Show());
        // Show says false, yet its callback runs: a game that waits for the interstitial before
        // going on would otherwise hang.
        EXPECT_FALSE(Shared<QZPInterstitials>().Show("retry", Note("continued")));
        EXPECT_EQ(Shared<QZPPrivacySettings>().CustomConsentGetConsent(), QZPPrivacySettings::ConsentType::UNKNOWN);
        // A recognisable placeholder entry, which shows that the answer did not come from the
        // device.
        EXPECT_EQ(analytics.GetAdditionalParams().Text("fakeAdditionalParams"), "howdy");
        analytics.GetGeoCodeWhenReady([&](auto& region) { heard.push_back(region); });
        // Heard empties the list, so the second pass is compared with its own two events and not
        // with four.
        EXPECT_THAT(Heard(), ElementsAre("continued", "US"));
        ExpectEachToLog({{[&] { analytics.LogEvent(1, "a", nullptr, true); }, "EditorImpl::LogEvent: eventName: a"},
                         {[&] { analytics.EndLogEvent("a", nullptr); }, "EditorImpl::EndLogEvent: eventName: a"}});
        Shared<QZPRateUs>().Button();
        // Here the two passes differ. In the editor the button logs that it goes to the rating and
        // the banners log that they have no native side; on the device neither line appears.
        EXPECT_EQ(Logged("QZPRateUs::GoToRate:"), onDevice ? 0 : 1);
        EXPECT_EQ(Logged("QZPBanners::Impl: failed to create native impl"), onDevice ? 0 : 1);
    }
    // The loop has left the world in the editor. The callback has to run before SignIn returns,
    // since no frame passes before the check.
    Shared<QZPSocial>().SignIn(true, [&](bool in) { heard.push_back(in ? "in" : "not in"); });
    EXPECT_THAT(Heard(), ElementsAre("not in"));
    EXPECT_EQ(Shared<QZPRateUs>().IconFileExtenstion(), "png");

    // Gives the editor a project folder with default values in it. OverrideCurrentConfig has to
    // take them up, after which hat reads blue and not the red of the patch used at the top.
    Shared<Paths>().data = home.Path() / "project";
    WriteFile(Shared<Paths>().data / "resources/Assets/StreamingAssets/qzpGameConfig/keyvalue/deafults.json",
              R"({"hat":"blue"})");
    Shared<QZPAnalytics>().OverrideCurrentConfig();
    EXPECT_EQ(Shared<QZPAnalytics>().GetStringValue("hat"), "blue");
}

// Follows both ways out of the rating screen without rating: the back key, which leaves the
// question open, and Never, which settles it for later starts.
TEST_F(Operations, TheRateUsScreenHearsNeverAndTheBackKey) {
    Start();
    EXPECT_TRUE(Manager().GetRateUs()->ShouldShowRateUs());
    Load<ObjectTemplate>("QZPRateUsCanvas")->Instantiate();
    // The stand is opened over the rating screen, so two things are waiting to be closed when the
    // back key is pressed.
    ASSERT_TRUE(Shared<QZPPromotion>().ShowStand("moreApps", Note("stand closed")));
    Frames();
    // One press closes the screen, and the native side hears it too and closes its own card.
    EXPECT_TRUE(Manager().OnBackPressed());
    Frames();
    // The sum covers both sides of the closing: the Later line of the facade and the onClose line
    // of the native popup.
    EXPECT_EQ(Logged("QZPRateUs::Later:") + Logged("popup onClose rateus"), 2);
    EXPECT_THAT(Heard(), ElementsAre("stand closed"));

    Load<ObjectTemplate>("QZPRateUsCanvas")->Instantiate();
    Click("Panel/Never");
    // The refusal has to outlast the world in which it was given, so it is asked about again after
    // a new start.
    Restart();
    Start();
    EXPECT_FALSE(Manager().GetRateUs()->ShouldShowRateUs());
}

TEST_F(Operations, ResumesBecomeGameEventsAndADisabledControllerHearsNothing) {
    Start();
    auto& sdk = CreateObject().Add<Hsdk>();
    Listen(sdk.OnNewSession, "new session");
    Listen(sdk.OnRestartGame, "restart");
    // Three states are sent but two game events are expected, so one state passes without either.
    // Nothing may be heard inside the call itself: the events come with the next frame.
    for (const int state : {1, 2, 3}) Hub().OnResumeEvent(AppLifeCycleResumeState(state));
    EXPECT_TRUE(heard.empty());
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("new session", "restart"));
    EXPECT_EQ(Logged("HSDK resumed with state2"), 2);

    Shared<Application>().onPause(false);
    Frames(2);
    EXPECT_EQ(Logged("publisher session 2"), 0) << "a resume without a pause";

    // A disabled controller must no longer pass hub events to its delegate, so the count stays at
    // zero for a message that the hub does get.
    ZimoAdRewardController::SharedController().SetEnabled(false);
    HsdkEventSystem::Tell("OnShown", R"({"location":"x"})");
    EXPECT_EQ(Logged("Delegate::OnShown"), 0);
}

}  // namespace
}  // namespace lark
