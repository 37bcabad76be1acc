/*
 * Plays through the hub of the game, from the start screen to the town, with its music, curtain,
 * back key, popups, web pages and gestures. Most cases start as a regular player and then mix
 * driver scripts with direct calls to the main controller. They check what is on screen, what was
 * logged or what the mixer recorded. Options and build settings that the start depends on must be
 * set before it, while others are switched during play.
 */
#include <gmock/gmock.h>

#include "core/GameMainController.h"
#include "core/ZimoGlobalSplash.h"
#include "core/hub/GameRetaus.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Levels.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Label.h"
#include "platform/BuildSettings.h"
#include "support/GameTest.h"
#include "support/Near.h"

namespace lark {

namespace {

using testing::HasSubstr;

class Hub : public GameTest {
protected:
    static GameMainController& Controller() { return *GameMainController::SharedController(); }

    // As a child who has been through the tutorial, with hosts for the web pages.
    void StartAsRegular() {
        // The callback fills in the hosts as part of the start, so that the pages offered can be
        // recognised by their addresses.
        Start([] {
            Shared<Preferences>().SetInt("isFristOpenGame", 1);
            Shared<BuildSettings>().publisherHost = "publisher.test";
            Shared<BuildSettings>().storeHost = "store.test";
            Shared<BuildSettings>().contestUrl = "https://contest.test/";
        });
        Play("until scene Main");
    }

    void GoToTown() { Play("tap button Main_Start\nuntil scene Map"); }

    void GoToTownAfterADance() {
        // Set before the town opens, since the popup is asked for on arrival there.
        GameData::SharedData().SetCanShowRetausPopup(true);
        GoToTown();
        Play("wait 1");
    }

    // Records from now on and answers the loudest sample of that time only.
    float LoudestOver(float seconds) {
        Shared<Mixer>().StartRecording();
        driver->Wait(seconds);
        return Loudest();
    }

    // Takes what was recorded since StartRecording, so that has to be called first. With no
    // samples the answer is 0, the same as silence.
    static float Loudest() {
        float peak = 0;
        for (const float sample : Shared<Mixer>().TakeRecording()) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Answers the texts of the dialog that offers a page, and closes it.
    std::string DismissPage() {
        // Gives the dialog time to open. Without one the answer is empty, which the callers take
        // to mean that no page was offered.
        Play("wait 0.6");
        std::string texts;
        if (const auto dialog = FindObject("Web page")) {
            for (const auto& label : dialog->GetAllInChildren<Label>()) texts += label->text;
            Play("back\nwait 0.6");
        }
        return texts;
    }
};

TEST_F(Hub, MusicPlaysAtOnceAndTheSwitchSilencesEverySceneUntilTheNextStart) {
    StartAsRegular();
    EXPECT_GT(LoudestOver(.5f), .01f);

    Play("tap button Common_Music\nwait 1");
    EXPECT_EQ(FindObject("Common_Music")->GetInChildren<SpriteWidget>()->spriteName, "music_off");
    // The recording runs through the whole trip, so a sound in any scene on the way would show.
    Shared<Mixer>().StartRecording();
    GoToTown();
    Play("wait 6\ntap button Map_Prince\nuntil scene SelectPlace\nback\nuntil scene Map\nback\nuntil scene Main");
    EXPECT_LT(Loudest(), .001f);

    Play("tap button Common_Music");
    EXPECT_GT(LoudestOver(1), .01f);
    // The switch is not remembered: music turned off before a restart plays again after it.
    Play("tap button Common_Music\nrestart\nuntil scene Main");
    EXPECT_GT(LoudestOver(1), .01f);
}

TEST_F(Hub, TheCurtainCountsUpToAHundredAndSwallowsTheBackKey) {
    StartAsRegular();
    Play("tap button Main_Start");
    std::vector<int> shown;
    // The condition is polled until it holds, for 30 seconds at most, and on the way it collects
    // each number that the counter shows.
    ASSERT_TRUE(driver->WaitUntil(
        [&] {
            if (const auto counter = FindObject("Medallion/Counter"))
                shown.push_back(std::stoi(counter->Get<Label>()->text));
            // Presses the back key again and again while the curtain is closed, first at the 1st,
            // 17th and 33rd number collected.
            if (shown.size() % 16 == 1) driver->Back();
            return Controller().CurSceneId() == GameSceneId::Map && !FindObject("Curtain");
        },
        30));
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_LT(shown.front(), 10);
    EXPECT_THAT(shown, testing::Contains(82));
    EXPECT_EQ(shown.back(), 100);
    // A back key that had only been put off would leave the town in this time.
    Play("wait 3");
    EXPECT_EQ(Controller().CurSceneId(), GameSceneId::Map);
}

// At 800 by 480 the change of scene has no curtain. The mask covers the screen instead.
TEST_F(Hub, ASmallScreenStaysBlackUntilTheNewSceneFadesIn) {
    options.engine.width = 800;
    options.engine.height = 480;
    StartAsRegular();
    Play("tap button Main_Start");
    // Stops as soon as the scene has changed, which is before it fades in. The script's own wait
    // for Map ends only after that.
    ASSERT_TRUE(driver->WaitUntil([] { return Controller().CurSceneId() == GameSceneId::Map; }, 30));
    EXPECT_FALSE(FindObject("Curtain"));
    EXPECT_EQ(Controller().MainScreenMask()->MaskColor(), Color::Black);
    Play("until scene Map");
    EXPECT_EQ(Controller().MainScreenMask()->MaskColor().a, 0);
    Play("tap button Map_Prince\nuntil scene SelectPlace");
}

TEST_F(Hub, TheBackKeyLeadsOutStepByStep) {
    StartAsRegular();
    GoToTown();
    Play("tap button Map_Prince\nuntil scene SelectPlace\nback\nuntil scene Map\nback\nuntil scene Main");
    EXPECT_EQ(Logged("playUpdate -> SelectPlace Scene_duration_unlocked"), 1);
    EXPECT_EQ(Logged("playEnd -> "), 1);
    // The game may quit only from the start screen, so all the steps back until then must leave it
    // running.
    EXPECT_FALSE(driver->HasQuit());
    Play("back");
    EXPECT_TRUE(driver->HasQuit());
}

TEST_F(Hub, TheParentsButtonsOfferTheirPages) {
    StartAsRegular();
    Play("tap button Main_Contest");
    EXPECT_THAT(DismissPage(), HasSubstr("https://contest.test/"));
    // The two buttons exist on the start screen and in town, and must offer the same pages in
    // both.
    for (const bool inTown : {false, true}) {
        if (inTown) GoToTown();
        Play("tap button Main_ForParents");
        EXPECT_THAT(DismissPage(), HasSubstr("https://publisher.test/privacy_policy"));
        Play("tap button Main_TermsOfUse");
        EXPECT_THAT(DismissPage(), HasSubstr("https://publisher.test/terms_of_use"));
    }
}

// The answer has to outlast a restart, so each case answers, restarts and goes to town a second
// time.
TEST_F(Hub, EachAnswerToRateUsDecidesWhetherItAsksAgain) {
    const struct {
        const char* answer;
        bool asksAgain, offersStore;
    } cases[] = {
        {"tap button Gutaus_Close", true, false},
        {"back", true, false},
        {"tap button Gutaus_Point\ntap button Gutaus_Close", false, false},
        {"tap button Gutaus_GoGutaus", false, true},
        {"tap button Gutaus_FeedBack\ntap button FeedBack_Close", false, false},
        // A key pressed while the first popup shrinks must not strand the second.
        {"tap button Gutaus_FeedBack\nback\nwait 1.5\nuntil button FeedBack_Close\nback", false, false},
    };
    StartAsRegular();
    for (const auto& [answer, asksAgain, offersStore] : cases) {
        SCOPED_TRACE(answer);
        // A new version asks whatever was answered before.
        GameData::SharedData().SetIsFristCheckNewVersion(true);
        GoToTownAfterADance();
        Play(answer);
        EXPECT_EQ(DismissPage().find("https://store.test/") != std::string::npos, offersStore);
        EXPECT_FALSE(FindComponent<GameRetaus>());
        // A mask that still took touches would block the town after the popup is gone.
        EXPECT_FALSE(Controller().MainScreenMask()->ColliderEnabled());

        Play("restart\nuntil scene Main");
        GoToTownAfterADance();
        EXPECT_EQ(bool(FindObject("Rating")), asksAgain);
        // An open popup would cover the home button. Each case must end at the start screen, where
        // the next one begins.
        if (asksAgain) Play("back\nwait 1");
        Play("tap button Common_Home\nuntil scene Main");
    }
}

// The same request is made twice. The first turns looping off and the second turns it on again,
// while the piece itself plays on.
TEST_F(Hub, AskingForTheMusicThatIsLoadedOnlyChangesItsLooping) {
    StartAsRegular();
    const auto music = Controller().BgMusicSource();
    const auto map = GameData::SharedData().BgMusicResourceName(GameBgMusicType::MapAndHome);
    Play("wait 2");
    for (const bool loopsAfterwards : {false, true}) {
        Controller().PlayBgMusic(map, false);
        EXPECT_EQ(music->Loop(), loopsAfterwards);
    }
    Controller().PauseBgMusic();
    EXPECT_FALSE(Controller().BgMusicIsPlaying(*map));
    Controller().ResumeBgMusic();
    EXPECT_TRUE(Controller().BgMusicIsPlaying(*map));
    // Two seconds were played before the requests, so a position past 1.9 shows that the music was
    // neither started again nor rewound by the pause.
    EXPECT_GT(music->Position(), 1.9f);
}

// With the first of three hints gone, the second moves to 0 and the third to 110, so the row
// closes up.
TEST_F(Hub, AUsedHintMakesRoomAndStaysAwayFromThatSceneOnly) {
    using enum ZimoGestureType;
    StartAsRegular();
    Controller().GesturePromptResetIcons(GameSceneId::Photo, {Drag, Pinch, Swipe});
    Play("wait 1.1");
    Controller().GesturePromptGestureUsed(GameSceneId::Photo, Drag);
    Play("wait 1.1");
    EXPECT_FALSE(FindObject("gesture_drag"));
    EXPECT_EQ(FindObject("gesture_pinch")->LocalPosition().x, 0);
    EXPECT_EQ(FindObject("gesture_swipe")->LocalPosition().x, 110);

    Play("restart\nuntil scene Main");
    // The use was stored for the Photo scene alone, so the same hint still appears in Dress.
    for (const GameSceneId scene : {GameSceneId::Photo, GameSceneId::Dress}) {
        Controller().GesturePromptResetIcons(scene, {Drag});
        EXPECT_EQ(bool(FindObject("gesture_drag")), scene == GameSceneId::Dress);
    }
}

TEST_F(Hub, WhereTheBuildAllowsItTheTownPansAndZoomsWithinTheScreenAndZoomsIntoABuilding) {
    StartAsRegular();
    GoToTown();
    const auto town = FindObject("Town");
    Play("wait 1\ndrag 0.5 683 100 783 100");
    // Gestures are still switched off, so the drag must not move the town.
    EXPECT_TRUE(Near(town->LocalPosition(), Vec3(0)));

    Shared<BuildSettings>().mapGestures = true;
    // Pulls 700 to the right and 300 down, further than the picture reaches. It stops at 248
    // sideways, and not at all downwards because there is nothing to spare.
    Play("drag 1 600 100 1300 400");
    // The picture and its wings are 1862 wide, and just as high as the screen.
    EXPECT_TRUE(Near(town->LocalPosition(), {(1862 - 1366) / 2, 0, 0}, 1));
    // Spreading the fingers from 100 to 900 would enlarge nine times, but the scale stops at 2.
    // The opposite pinch stops at 1, so the town never gets smaller than the screen.
    Play("pinch 1 683 20 100 900");
    EXPECT_FLOAT_EQ(town->LocalScale().x, 2);
    Play("pinch 1 683 20 900 100");
    EXPECT_NEAR(town->LocalScale().x, 1, .01f);
    EXPECT_TRUE(GameData::SharedData().GestureIconIsUsed(GameSceneId::Map, ZimoGestureType::Pinch));

    // The back key comes in the middle of the zoom and must not stop the way into the building.
    Play("tap button Map_Prince\nwait 0.9\nback");
    EXPECT_NEAR(town->LocalScale().x, 2.5f, .05f);
    // The building has to sit in the middle of the view. The tolerance is five units of the town
    // at its enlarged scale.
    EXPECT_TRUE(Near(FindObject("Map_Prince")->Position(), town->Parent()->Position(), town->WorldScale().x * 5));
    Play("until scene SelectPlace");
}

TEST_F(Hub, WhereTheBuildHasAParentalGateOnlyTheContestNeedsNone) {
    StartAsRegular();
    Shared<BuildSettings>().parentalGate = true;
    // The number is the total of gates logged so far. The contest comes first and leaves it at 0,
    // and the parents' page raises it to 1.
    for (const auto& [button, gates] : {std::pair{"Main_Contest", 0}, {"Main_ForParents", 1}}) {
        Play(fmt::format("tap button {}", button));
        EXPECT_THAT(DismissPage(), HasSubstr("https://"));
        EXPECT_EQ(Logged("ParentalGateClosed: True"), gates);
    }
    GoToTown();
}

TEST_F(Hub, ASplashVideoFitsTheScreenAndPlaysToItsEndOrUntilATouch) {
    for (const std::string way : {"watched", "touched", "missing"}) {
        SCOPED_TRACE(way);
        Start([] { Shared<BuildSettings>().splashVideo = true; });
        // Finds the splash early enough to give it a video. In the "missing" round no path is set,
        // and the game has to go on by itself.
        ASSERT_TRUE(driver->WaitUntil([] { return bool(FindComponent<ZimoGlobalSplash>()); }, 1));
        if (way != "missing") {
            FindComponent<ZimoGlobalSplash>()->videoPath = "Default.mp4";
            Play("wait 3");
            EXPECT_NEAR(FindObject("Video")->Get<TextureWidget>()->size.x, 1366, 1);
            // After three seconds the video is still on screen. One round cuts it short with a
            // touch, the other lets it run out.
            Play(way == "touched" ? "tap 100 100" : "wait 3");
        }
        Play("wait 0.5");
        EXPECT_EQ(Levels::CurrentName(), "Main");
    }
}

TEST_F(Hub, OnlyTheFirstControllerRunsAndEndingTheGameQuits) {
    StartAsRegular();
    // Held as a handle, so it reads as false once the second controller has removed itself.
    const Handle<GameMainController> second = CreateObject().Add<GameMainController>();
    Play("wait 0.1");
    EXPECT_FALSE(second);
    Controller().AskForGameQuitPromptFinished(true);
    // Answering the prompt does not quit by itself. Only the call to WantEndGame does.
    EXPECT_FALSE(driver->HasQuit());
    Controller().WantEndGame();
    EXPECT_TRUE(driver->HasQuit());
}

}  // namespace

}  // namespace lark
