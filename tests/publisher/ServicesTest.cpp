/*
 * Runs the publisher's services against the test device and checks what comes back, what reaches
 * the log and what is left on disk. Tests that need the whole publisher call Start, while those
 * about files, packages and logging make do with Boot. Callbacks and events write to heard, whose
 * order is then compared, and frames are run between a call and its check where the effect comes
 * later. Several tests restart the world midway to see what outlives it, such as the rating
 * cooldown or the lines a logger still holds. The first test needs no world at all.
 */
#include "PublisherTest.h"
#include "bake/core/BundleWriter.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Build.h"
#include "engine/video/VideoPlayer.h"
#include "publisher/components/NativeCampaignDemoScene.h"
#include "publisher/components/UpdateCrossButtonPos.h"
#include "publisher/facades/QZPAnalytics.h"
#include "publisher/facades/QZPAnalyticsHelper.h"
#include "publisher/facades/QZPOnDemandsResources.h"
#include "publisher/facades/QZPRateUs.h"
#include "publisher/facades/QZPSocial.h"
#include "publisher/hsdk/HsdkRecords.h"
#include "publisher/hsdk/HsdkUtils.h"
#include "publisher/support/QZPLogger.h"
#include "publisher/units/QZPNativeCampaign.h"

namespace lark {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Covers two separate writers: Serialize, which is compact and escapes what is not ASCII, and
// BuildJsonStringFromDict, which puts spaces round the colon and leaves é as it is.
TEST(QZPJson, KeepsOrderWritesAsciiAndRefusesWhatIsMalformed) {
    // The line break between the members is dropped, z stays ahead of a, and 0.1 comes back as 0.1
    // and not as a longer decimal.
    EXPECT_EQ(QZPJson::Serialize(QZPJson::Deserialize("{\"z\":[1,0.1,null],\n\"a\":\"é\\n\"}")),
              R"({"z":[1,0.1,null],"a":"\u00e9\n"})");
    // The last text is balanced, but 200000 levels deep. The parser has to refuse it with an
    // exception, where plain recursion could run out of stack.
    for (const std::string& text :
         {std::string("[1 2]"), std::string(), std::string(200000, '[') + std::string(200000, ']')})
        EXPECT_THROW(QZPJson::Deserialize(text), MalformedJson);
    const TextMap texts = {{"é", "1"}, {"b", "\""}};
    EXPECT_EQ(HsdkUtils::BuildJsonStringFromDict(&texts), R"({"é" : "1","b" : "\""})");
}

TEST_F(PublisherTest, AmountsAreConvertedInDecimal) {
    // The result is in the currency's minor unit. 0.29 times 100 in binary floating point is
    // slightly below 29 and would be cut to 28, hence the decimal arithmetic. Extra digits are
    // cut, not rounded (1.999 gives 199), and the number of decimals depends on the currency: none
    // for JPY, three for KWD. An unknown code, trailing text or a result too large for an int
    // gives 0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"USD", "0.29", 29}, {"EUR", "1.999", 199}, {"JPY", "500", 500}, {"KWD", "1.5", 1500},
        {"USD", "-.5", -50}, {"ZZZ", "1", 0},       {"USD", "1.2x", 0},  {"USD", "99999999999", 0}};
    for (const auto& [code, amount, minor] : cases)
        EXPECT_EQ(QZPAnalyticsHelper::ConvertCurrency(code, amount), minor) << amount;
}

TEST_F(PublisherTest, AnalyticsEventsReachTheDeviceWithTheirFields) {
    Start();
    IHsdkAnalytics& analytics = *Manager().GetAnalyticsService();
    // The score is negative, and none of the events expected below has a score field.
    Shared<QZPAnalytics>().SetGetUserScoreDelegate([] { return -1; });
    // The null products spent must arrive as an empty object, and the price of 0.29 as 29 in minor
    // units.
    analytics.LogTransaction("buy", analytics.generateItem(2, "bow", "hat"), nullptr,
                             analytics.generateRealCurrency("0.29", "USD"));
    // The extra parameter names a field that the method fills itself, and the method's own value
    // wins: the device gets "a", not "other".
    analytics.TutorialStep(true, 3, "a", "b", {{"tutorialName", "other"}});
    analytics.MissionStarted(7, "n", "t", {{"missionStartedType", "again"}});
    // No mission is named here. The event must repeat the fields given to MissionStarted, the
    // extra one included, which is why both lines share the text below.
    analytics.MissionComplete(nullptr);
    analytics.LevelUp("skin", "up", 4, nullptr);
    // The mission number 7 is sent as the text "7", and the fields are in the order of their
    // names.
    const std::string mission =
        R"( to 6 {"isTutorial":false,"missionID":"7","missionName":"n","missionStartedType":"again","missionType":"t"})";
    for (
        const std::string& line : std::vector<std::string>{
            R"(transaction to 2 {"productsReceived":{"item":{"itemAmount":2,"itemName":"bow","itemType":"hat"}},)"
            R"("productsSpent":{},"realCurrencyAmount":29,"realCurrencyType":"USD","transactionName":"buy","transactionType":"PURCHASE"})",
            R"(tutorialStep to 2 {"stepType":"mandatory","tutorialName":"a","tutorialStepID":3,"tutorialStepName":"b"})",
            "missionStarted" + mission, "missionCompleted" + mission,
            R"(levelUp to 6 {"levelUpName":"up","skinName":"skin","userLevel":4})", "the player's level is 4"}) {
        EXPECT_EQ(Logged(line), 1) << line;
    }
    // The level also has to be in the preferences, not just on the device.
    EXPECT_EQ(Shared<Preferences>().GetInt("qzpGameProgressionLevel"), 4);
}

// Asks for the same value with and without a remote configuration. The callbacks must run in both
// rounds, so a caller that waits for them is never left hanging.
TEST_F(PublisherTest, RemoteValuesAreAlwaysAnswered) {
    for (const bool provided : {false, true}) {
        Restart();
        Start(provided ? R"({"remoteValues":{"hat":"red"}})" : "{}");
        auto& analytics = Shared<QZPAnalytics>();
        // The return value tells whether the value was provided; the callback gets "red" or an
        // empty text.
        EXPECT_EQ(analytics.GetRemoteValue(
                      "hat", [&](auto& value) { heard.push_back(value); }, 1),
                  provided);
        analytics.GetRemoteValueDictionary(
            {"hat"}, [&](auto& map) { heard.push_back(map.dump()); }, 1);
        Frames();
        // The number is read back as text. The override stays out of the count below, which is 0
        // or 1 for the remote values alone.
        analytics.OverrideParameter("shoes", 2);
        EXPECT_EQ(analytics.GetStringValue("shoes"), "2");
        EXPECT_EQ(analytics.OverrideCurrentConfig().size(), size_t(provided));
    }
    // The test object outlives Restart, so both rounds are in the list: two answers without the
    // value, then two with it.
    EXPECT_THAT(Heard(), ElementsAre("", "null", "red", R"({"hat":"red"})"));
}

TEST_F(PublisherTest, ConsentAndAgeAreKeptByTheDevice) {
    Start(R"({"ageGate":true})");
    IHsdkConsent& consent = *Manager().GetConsentService();
    // PA comes last, so it is the consent in force when the privacy option is asked about.
    // Forgetting the user then has to take that option away.
    for (const ConsentType type : {ConsentType::UA, ConsentType::NPA, ConsentType::NE, ConsentType::PA}) {
        consent.SetConsent(type);
        EXPECT_EQ(consent.GetConsent(), type);
    }
    EXPECT_EQ(HsdkUtils::StringToConsentType("PA"), ConsentType::PA);
    EXPECT_TRUE(consent.ShouldShowPrivacyPolicyOption());
    consent.ForgetUser();
    EXPECT_FALSE(consent.ShouldShowPrivacyPolicyOption());

    IHsdkAudience& audience = *Manager().GetAudience();
    // Before a birth year is given, the age is -1 and not 0.
    EXPECT_EQ(audience.GetAge(), -1);
    audience.SetBirthYear(2020);
    EXPECT_EQ(audience.GetAudienceMode(), HSDKAudienceMode::CHILDREN);
}

TEST_F(PublisherTest, RateUsCoolsDownAcrossStartsAndItsScreensClose) {
    // Not a plain number, so 0 is stored for it. The default of -1 in the check tells a stored 0
    // from a missing entry.
    Shared<Application>().version = "1.0-beta";
    Start();
    // The first point may ask for a rating and starts the cooldown, which must still hold after
    // the restart below.
    EXPECT_TRUE(Manager().GetRateUs()->SmallSatisfactionPointReached());
    EXPECT_EQ(Shared<Preferences>().GetInt("lastUpdatedVersion", -1), 0);
    // There is no connection yet, so the screen that opens is the one for being offline. The back
    // key has to close it, and it is gone one frame later.
    Manager().GetRateUs()->Show();
    Frames();
    EXPECT_EQ(Logged(R"(rateUsButton to 7 {"noInternet":true,"response":"NA","showrateus":false})"), 1);
    EXPECT_TRUE(Manager().OnBackPressed());
    Frames();
    EXPECT_FALSE(FindObject("QZPRateUsNotConnectedCanvas"));

    Restart();
    Start(R"({"online":true,"storeUrl":"https://store.example/larkspin"})");
    EXPECT_FALSE(Manager().GetRateUs()->LargeSatisfactionPointReached());
    EXPECT_EQ(Logged("CoolDown is not over"), 1);
    // The cooldown has just refused the screen, so the test creates it directly to see its title
    // and icon filled in and its store button work.
    SceneObject& screen = Load<ObjectTemplate>("QZPRateUsCanvas")->Instantiate();
    Frames();
    EXPECT_EQ(screen.FindDescendant("TitleText")->Get<Label>()->text, "Enjoying Larkspin?");
    EXPECT_TRUE(screen.FindDescendant("GameIconImage")->Get<TextureWidget>()->texture);
    Click("Panel/Store");
    EXPECT_EQ(Logged("offered: https://store.example/larkspin"), 1);
    EXPECT_FALSE(FindObject("QZPRateUsCanvas"));
}

TEST_F(PublisherTest, SigningInNeedsAConnectionAndKeepsTheBestScore) {
    Start();
    // Init must stay quiet without a connection; the notice is for a player who asks to sign in.
    Manager().GetSocial()->Init();
    EXPECT_FALSE(FindObject("SocialNotConnectedCanvas"));
    Manager().GetSocial()->Authenticate();
    Frames();
    // True means that there was something to close, here the notice opened by Authenticate.
    EXPECT_TRUE(Shared<QZPSocial>().HandleAndroidBackPressed());

    Restart();
    Start(R"({"online":true})");
    IHsdkSocial& social = *Manager().GetSocial();
    // Subscribed ahead of Init, so that no answer is missed. The event comes first with 0 and then
    // with 1.
    Listen(Hub().onSocialAuthenticate, "in");
    Listen(Hub().onSocialSignOut, "out");
    social.Init();
    social.Authenticate();
    // The lower score comes second and must not replace the 42 on the leaderboard.
    for (const int score : {42, 7}) social.SetPlayerScore("dance", score);
    social.ShowLeaderboard();
    social.SignOut();
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("in 0", "in 1", "out"));
    EXPECT_EQ(FindObject("Records/Card/Text")->Get<Label>()->text, "dance: 42\n");
}

TEST_F(PublisherTest, TheCampaignPlaysARealVideoUntilItIsHidden) {
    Start(R"({"nativeCampaign":{"map":{"videoId":"tour","path":"Default.mp4","localFile":true}}})");
    IHsdkNativeCampaign& campaign = *Manager().GetNativeCampaign();
    // Refused because there is no screen to play on yet. The next attempt has the screen, but
    // names a place without a video.
    EXPECT_FALSE(campaign.Show("map"));
    SceneObject& screen = Load<ObjectTemplate>("campaign_video")->Instantiate();
    EXPECT_FALSE(campaign.Show("elsewhere"));
    ASSERT_TRUE(campaign.ShowLocation("map", 0, 0, 1, 1, 0));
    RunFor(.5f);
    const TextureWidget& view = *screen.Get<TextureWidget>();
    // The picture is kept as PNG bytes and compared two seconds later, so a video that stands
    // still fails. Comparing inside EXPECT_TRUE keeps those bytes out of a failure message.
    const std::string first = EncodePng(view.texture->Pixels());
    RunFor(2);
    EXPECT_TRUE(EncodePng(view.texture->Pixels()) != first);
    EXPECT_EQ(view.color.a, 1);
    // The native side asks for a place of its own, which has no video.
    EXPECT_FALSE(Shared<QZPNativeCampaign>().RequestShow("elsewhere"));
    Click("campaign_video");

    // The video was shown at "map", yet hiding "any" has to end it. The show request that follows
    // names no place and must not bring it back.
    campaign.HideLocation("any");
    ToDelegates("OnNativeCampaignRequestShow");
    Frames(3);
    EXPECT_FALSE(screen.Get<VideoPlayer>()->IsPlaying());
    EXPECT_EQ(view.color.a, 0);
    // The native side is told the videoId, tour, and not the place, map; showing, clicking and
    // hiding are each reported once.
    for (const char* line : {"campaign onShown tour", "campaign onClicked tour", "campaign onHidden tour"})
        EXPECT_EQ(Logged(line), 1) << line;
}

TEST_F(PublisherTest, TheCloseButtonFollowsItsObjectAndGrowsWithDistance) {
    // The follower needs a camera with the main tag, from which the distance to the followed
    // object is taken.
    CreateObject().SetTag(Camera::kMainTag).Add<Camera>();
    auto& cube = CreateObject().Add<NativeCampaignDemoSceneCubeRotator>().Object();
    auto& follower = MakeUiRoot(CreateObject()).Object().AddChild("Close").Add<UpdateCrossButtonPos>();
    follower.buttonTarget = follower.Object();
    follower.SetFollowPos(cube);
    // At .6 from the camera the button has a scale of 1.1, and at 5.6 one of 3.3.
    for (const auto& [distance, scale] : {std::pair{.6f, 1.1f}, {5.6f, 3.3f}}) {
        cube.SetPosition({0, 0, distance});
        RunFor(.5f);
        EXPECT_NEAR(follower.Object().LocalScale().x, scale, .01f);
    }
    // The two rounds make one second, in which the rotator has turned the cube by about 2 round y.
    EXPECT_NEAR(cube.Euler().y, 2, .05f);
}

TEST_F(PublisherTest, OnDemandBundlesAreLoadedOrReportedMissing) {
    Start();
    // The second name climbs out of the bundle folder to a file that does exist, and must still be
    // answered with 404.
    for (const char* name : {"bgs/beach.texab", "../hsdk_google.json"}) {
        Shared<QZPOnDemandsResources>().DownloadBundle(
            name,
            [&](const auto& result) {
                heard.push_back(fmt::format("{} {} {}", result.success, bool(result.assetBundle), result.errorCode));
            },
            true);
    }
    Frames();
    // The device also announces the first bundle as installed, but the list must not hold a second
    // answer for it.
    ToDelegates("OnODRInstalled", R"({"bundleName":"bgs/beach.texab"})");
    EXPECT_THAT(Heard(), ElementsAre("true true 0", "false false 404"));
}

TEST_F(PublisherTest, NoArchiveEntryLandsOutsideItsFolder) {
    Boot();
    const fs::path folder = home.Path() / "out";
    // One entry climbs out, one is an absolute path and one is harmless. The first two both aim at
    // the same "escaped" file, so one check covers them.
    for (const std::string& entry :
         {std::string("../escaped"), (home.Path() / "escaped").string(), std::string("sub/kept")}) {
        WriteFile(Shared<Paths>().Streaming() / "a.zip", bake::BundleWriter("a", nullptr).Add(entry, "x").Bytes());
        HsdkUtils::Unzip("a.zip", folder);
    }
    EXPECT_FALSE(exists(home.Path() / "escaped"));
    // The working copy of the archive must be gone, even though two of the three archives were
    // refused.
    EXPECT_FALSE(exists(folder / "tmpqzhsdk.zip"));
    EXPECT_EQ(Logged("was not unzipped"), 2);

    // Copy takes subfolders along, while DirectoryCopy with false takes just the files at the top,
    // here the manifest that BundleWriter adds.
    QZPUtils::Copy(folder, home.Path() / "deep");
    HsdkUtils::DirectoryCopy(folder, home.Path() / "flat", false);
    EXPECT_EQ(ReadFile(home.Path() / "deep/sub/kept"), "x");
    EXPECT_TRUE(exists(home.Path() / "flat/manifest.json"));
    EXPECT_FALSE(exists(home.Path() / "flat/sub"));
}

TEST_F(PublisherTest, ThePackageKnowsItselfAndItsFiles) {
    Boot();
    // The package counts as present because a file with its name and the ending .version.txt lies
    // in this folder.
    WriteFile(Shared<Paths>().Streaming() / "hsdk/versions/HSDKSplash.vantapackage.version.txt", "1");
    EXPECT_TRUE(HsdkVersionsMgr::IsPackageExist("HSDKSplash.vantapackage"));
    EXPECT_FALSE(HsdkVersionsMgr::IsGLDInstalled());
    EXPECT_EQ(HsdkSerializedData::Load()->hsdkCoreVersion(), "1.0.0");
    EXPECT_EQ(QZPUtils::BundleIdentifier(), Shared<Application>().identifier);
    EXPECT_EQ(HsdkUtils::CreateJavaHashMapFromDictionary({{"a", "b"}})->Call("get", "a").String(), "b");

    // The configuration is read once from a plain path and once with the data folder given as a
    // URL, and both must give the same text.
    const std::string config = HsdkUtils::ReadHsdkConfigFromFile();
    Shared<Paths>().data = FileUrl(Shared<Paths>().data);
    EXPECT_EQ(HSDKMgr::ReadHsdkConfig(), config);
}

TEST_F(PublisherTest, TheLoggerWritesLabelledLinesInPackets) {
    Boot();
    // The result is not used: the call is there for its effect on the logger, ahead of the first
    // logged line.
    QZPLogger::GetLogs();
    const fs::path file = Shared<Paths>().persistent / "logs/qzplugins.log";
    Log::Info("unlabelled");
    for (int line = 1; line <= 7; ++line) Log::Info("QZPLog::{}", line);
    EXPECT_EQ(ReadFile(file), "1\n2\n3\n4\n5\n6\n");
    Click("Show");
    // The console shows the held line as well, followed by the line for its own opening.
    EXPECT_THAT(FindObject("VerticalListView")->Get<Label>()->text, testing::EndsWith("7\nOnShowConsoleClicked"));
    // Ending the world has to write out what was held, so no line is lost.
    Restart();
    EXPECT_EQ(ReadFile(file), "1\n2\n3\n4\n5\n6\n7\nOnShowConsoleClicked\n");

    Boot();
    QZPLogger::GetLogs();
    Shared<QZPLogger>().SetUseTimestamp(true);
    Click("Show");
    Click("Panel/Minimize");
    // Eight characters of time, a dot and three digits of milliseconds now stand before the text.
    EXPECT_THAT(QZPLogger::GetLogs().back(), testing::MatchesRegex("[0-9:]{8}\\.[0-9]{3} OnMinimizeConsoleClicked"));
}

}  // namespace

}  // namespace lark
