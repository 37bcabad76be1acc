/*
 * Plays whole dance contests through the running game and checks scores, ranking, framing, music
 * timing and what is left after leaving. The fixture walks from the main menu to a stage, keeps a
 * handle to the contest component found there and collects the scores published on
 * DanceSceneButton::sendScore(). Tests then steer with text scripts (Play) and wait on the
 * contest's status (Await), so the order is options first, then Enter, Choose and the dance. Two
 * parameterized suites repeat the longer checks over stages, levels, winners and screen widths.
 */
#include <gmock/gmock.h>

#include "core/GameMainController.h"
#include "dance/contest/GameDanceSceneManager.h"
#include "dance/score/GameScoreManager.h"
#include "dance/targets/DanceSceneButtonClick.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace lark {
namespace {

using Status = GameDanceSceneManager::PlayStatus;

class Contest : public GameTest {
protected:
    // The preference is written before prepare runs, so prepare can still change it. An empty
    // prepare is skipped because calling an empty std::function throws.
    void Launch(std::function<void()> prepare = {}) {
        Start([prepare] {
            Shared<Preferences>().SetInt("isFristOpenGame", 1);
            if (prepare) prepare();
        });
    }

    // The game is started only if no driver exists yet, so a test may come here several times.
    // Later rounds need the game on its way to scene Main, which is why tests play "restart"
    // before they enter again.
    void GoToPlaces() {
        if (!driver) Launch();
        Play(
            "until scene Main\ntap button Main_Start\nuntil scene Map\ntap button Map_Prince\nuntil scene SelectPlace");
    }

    // The numbers are crossed: Texture - Dance1 opens scene Dance_02, the ballroom, and Texture -
    // Dance2 opens scene Dance. The handle has to be found after the scene is reached, and the
    // subscription is made under that contest. Clearing judgements drops the scores of an earlier
    // round in the same test.
    void Enter(bool ballroom = false) {
        GoToPlaces();
        Play(ballroom ? "tap object \"Texture - Dance1\"\nuntil scene Dance_02"
                      : "tap object \"Texture - Dance2\"\nuntil scene Dance");
        contest = FindComponent<GameDanceSceneManager>();
        judgements.clear();
        DanceSceneButton::sendScore().Subscribe(contest.Get(), [this](int score) { judgements.push_back(score); });
    }

    void Choose(const std::string& level) { Play("until button Dance_" + level + "\ntap button Dance_" + level); }
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper only:
    // the calling test records the failure and runs on.
    void Await(Status status) {
        ASSERT_TRUE(driver->WaitUntil([&] { return contest->CurrentPlayStatus() == status; }, 200));
    }

    // The number of scores a full dance reports. A pair counts twice because its two halves are
    // judged separately: 10 singles and 4 pairs make 18.
    size_t TargetsInChart() const {
        size_t count = 0;
        for (const auto& beat : contest->Chart().AppDatas) {
            count += beat->oneButtonClickDatas.size() + 2 * beat->twoButtonClickDatas.size();
        }
        return count;
    }

    // The order matters to callers: she is at index 0 and the rivals follow at 1 and 2.
    static std::vector<Handle<SceneObject>> Dancers() {
        return {FindWithTag("Player"), FindObject("stooge 1"), FindObject("stooge 2")};
    }

    // Gives the widget's rectangle in viewport units, where the picture runs from 0 to 1. Two
    // opposite corners are projected through the camera of the widget's own layer, so the result
    // can be compared with bones seen by the main camera. Two corners are enough only for a widget
    // that is not turned.
    static Rect OnScreen(const Widget& widget) {
        const auto at = [&](Vec2 corner) {
            const SceneObject& object = widget.Object();
            return Vec2(Camera::ForLayer(object.Layer())->WorldToViewportPoint(object.TransformPoint({corner, 0})));
        };
        const Vec2 low = at(widget.LocalRect().Min()), size = at(widget.LocalRect().Max()) - low;
        return {low.x, low.y, size.x, size.y};
    }

    // From now on names every bone of a dancer that leaves the picture, or that a score panel covers once the panels
    // have all come. The white fade before the crowning is left out: the camera cuts to the winner under it.
    void WatchTheDancers() {
        // The contest is the key under which the tests unsubscribe again. The dancers are looked
        // up once and kept by value in the callback, while the panels are fetched anew at each
        // layout, since they come during the scoring.
        World::Current().On(Phase::Layout).Subscribe(contest.Get(), [this, dancers = Dancers()] {
            if (contest->CurrentPlayStatus() == Status::GetAwards && !FindWithTag("BanJiangEffect")) return;
            const auto panels = FindWithTag("DanceScorePos")->Children();
            for (const auto& dancer : dancers) {
                dancer->Visit([&](SceneObject& bone) {
                    if (!bone.Name().starts_with("doll ")) return;
                    const Vec2 point = Camera::Main()->WorldToViewportPoint(bone.Position());
                    const bool covered = std::ranges::any_of(panels, [&](const auto& panel) {
                        return contest->CurrentPlayStatus() == Status::ShowScoreFinished &&
                               OnScreen(*panel->template GetInChildren<Widget>()).Contains(point);
                    });
                    // A set keeps one entry per bone however many frames it is hidden, so a
                    // failure prints a short list of "dancer/bone" names.
                    if (covered || !Rect{0, 0, 1, 1}.Contains(point)) hidden.insert(dancer->Name() + "/" + bone.Name());
                });
            }
        });
    }

    Handle<GameDanceSceneManager> contest;
    std::vector<int> judgements;
    std::set<std::string> hidden;
};

// The name becomes the test's suffix through PrintTo and PrintToStringParamName, so it must be
// unique in the suite and hold only letters, digits and underscores.
struct Evening {
    const char* name;
    bool ballroom;
    const char* level;
    int screenWidth;

    friend void PrintTo(const Evening& evening, std::ostream* out) { *out << evening.name; }
};

class EveryEvening : public Contest, public testing::WithParamInterface<Evening> {};

// A press reaches only the front-most area on the screen, so this also finds a target that is covered or outside.
TEST_P(EveryEvening, OnTheBeatEveryPressIsPerfectAndTheDancersStayInSight) {
    // Options have to be set before Enter, which starts the game.
    options.engine.width = GetParam().screenWidth;
    options.engine.height = 768;
    Enter(GetParam().ballroom);

    // Watching begins before the level is chosen, so the dance, the score panels and the crowning
    // are all covered.
    WatchTheDancers();
    Choose(GetParam().level);
    Play("dance 0");
    // Comparing with a filled vector checks the count and the values together: a target that
    // reported nothing fails as surely as one judged lower.
    EXPECT_EQ(judgements, std::vector(TargetsInChart(), DanceSceneButton::kPerfect));
    // A perfect press is worth 3 points, so 100 targets would give her 300.
    EXPECT_EQ(contest->DancerScores()[kHeroine], 3 * TargetsInChart());
    Await(Status::GetAwards);
    Play("wait 7.5");
    EXPECT_THAT(hidden, testing::IsEmpty());
    World::Current().On(Phase::Layout).Unsubscribe(contest.Get());
}

TEST_P(EveryEvening, LatePressesScoreLower) {
    options.engine.width = GetParam().screenWidth;
    Enter(GetParam().ballroom);
    Choose(GetParam().level);
    // The offset makes the presses late, but not so late that a target gives up first: the count
    // still equals the chart's, with no miss and no perfect among them.
    Play("dance 350");
    EXPECT_EQ(judgements.size(), TargetsInChart());
    EXPECT_THAT(judgements, testing::Each(testing::AnyOf(DanceSceneButton::kGood, DanceSceneButton::kCool)));
}

TEST_P(EveryEvening, LeftAloneSheSulksRejoinsInStepAndTheDanceEnds) {
    options.engine.width = GetParam().screenWidth;
    Enter(GetParam().ballroom);
    Choose(GetParam().level);
    Animator &heroine = *Dancers()[0]->Get<Animator>(), &rival = *Dancers()[1]->Get<Animator>();
    ASSERT_TRUE(driver->WaitUntil([&] { return heroine.IsPlaying("angery"); }, 20));
    // Nobody presses anything here, so the sulk has to begin with the third miss, not before or
    // after it.
    EXPECT_EQ(judgements.size(), 3);
    // What appears while she sulks cannot be pressed.
    ASSERT_TRUE(driver->WaitUntil(
        [] { return std::ranges::any_of(FindComponents<DanceSceneButton>(), [](auto& t) { return !t->mIsCanClick; }); },
        3));
    EXPECT_TRUE(heroine.IsPlaying("angery"));
    ASSERT_TRUE(driver->WaitUntil([&] { return heroine.IsPlaying("dance"); }, 5));
    // Her clip must take up the rival's time when she rejoins. Starting it again from zero would
    // leave her out of step for the rest of the dance.
    EXPECT_NEAR(heroine.State("dance")->time, rival.State("dance")->time, .001f);

    Await(Status::ShowScore);
    // Targets that came up while she sulked count as misses too, so the total still matches the
    // chart.
    EXPECT_EQ(judgements, std::vector(TargetsInChart(), DanceSceneButton::kMiss));
    EXPECT_TRUE(GameData::SharedData().mCanShowRetausPopup);

    Play("until button Dance_TryAgain\ntap button Dance_TryAgain");
    // The same contest component goes on after Dance_TryAgain, so its scores must be back at zero
    // and the crown gone.
    EXPECT_EQ(contest->DancerScores(), PerDancer<int>{});
    EXPECT_FALSE(FindObject("Crown"));
}

// Four of the eight combinations suffice for any two settings to meet: both stages are danced at
// both levels and both widths, and both levels at both widths.
INSTANTIATE_TEST_SUITE_P(Dance, EveryEvening,
                         testing::Values(Evening{"GardenBeginnerNarrow", false, "Beginner", 1024},
                                         Evening{"GardenMasterWide", false, "Master", 1792},
                                         Evening{"BallroomBeginnerWide", true, "Beginner", 1792},
                                         Evening{"BallroomMasterNarrow", true, "Master", 1024}),
                         testing::PrintToStringParamName());

struct Crowning {
    const char* name;
    int screenWidth;
    float winnerX;  // 0 for her, the side of the rival who wins otherwise

    friend void PrintTo(const Crowning& crowning, std::ostream* out) { *out << crowning.name; }
};

class EveryCrowning : public Contest, public testing::WithParamInterface<Crowning> {};

// The camera goes round the winner; the other two must still be seen beside her, on any screen.
TEST_P(EveryCrowning, AllThreeDancersStayInThePicture) {
    options.engine.width = GetParam().screenWidth;
    options.engine.height = 768;
    Enter();
    // winnerX serves twice: zero or not decides who is made to win, and the value itself is where
    // the crown must hang at the end.
    const bool herWin = GetParam().winnerX == 0;
    if (herWin) {
        GameScoreManager::SharedScore().setModelWithoutItem(GameSceneNames::SPA, 300);
    } else {
        // In the first contest either rival beats her.
        GameData::SharedData().isFristOpenGame = 0;
    }
    Choose("Master");
    Play("dance 0");
    // The panels must be standing before the winner can be read from them, and a swap of the
    // rivals is only of use before the crowning begins.
    Await(Status::ShowScoreFinished);
    if (!herWin) {
        // The first panel stands under the winner. The rivals change places before the crowning if the winner stands
        // on the other side.
        const float firstPanel = OnScreen(*FindObject(contest->kScorePanels[0])->GetInChildren<Widget>()).Center().x;
        const Handle<SceneObject> first = FindObject("stooge 1"), second = FindObject("stooge 2");
        // Sideways distance from the first panel, in viewport units. The rival with the smaller
        // one is the winner: .02 against .4, for example.
        const auto offPanel = [&](const Handle<SceneObject>& rival) {
            return std::abs(Camera::Main()->WorldToViewportPoint(rival->Position()).x - firstPanel);
        };
        const Handle<SceneObject> winner = offPanel(first) < offPanel(second) ? first : second;
        // The product is negative when the signs differ: a winner at -.45 who is wanted at .45 is
        // swapped, one already at .45 stays.
        if (winner->Position().x * GetParam().winnerX < 0) {
            // The first position is copied because the next line overwrites it.
            const Vec3 place = first->Position();
            first->SetPosition(second->Position());
            second->SetPosition(place);
        }
    }
    Await(Status::GetAwards);
    WatchTheDancers();
    Play("wait 8");
    World::Current().On(Phase::Layout).Unsubscribe(contest.Get());
    EXPECT_NEAR(FindObject("Crown")->Position().x, GetParam().winnerX, .1f);
    EXPECT_THAT(hidden, testing::IsEmpty());
}

// Three winners on three widths. In world x the names count +.45 as left and -.45 as right.
INSTANTIATE_TEST_SUITE_P(Dance, EveryCrowning,
                         testing::Values(Crowning{"HersNarrow", 1024, 0}, Crowning{"RivalOnTheLeftNarrow", 1024, .45f},
                                         Crowning{"RivalOnTheRightNarrow", 1024, -.45f},
                                         Crowning{"HersMiddle", 1366, 0}, Crowning{"RivalOnTheLeftMiddle", 1366, .45f},
                                         Crowning{"RivalOnTheRightMiddle", 1366, -.45f}, Crowning{"HersWide", 1792, 0},
                                         Crowning{"RivalOnTheLeftWide", 1792, .45f},
                                         Crowning{"RivalOnTheRightWide", 1792, -.45f}),
                         testing::PrintToStringParamName());

// The lambda plays one whole contest and returns whether the new-high mark was shown. The mark is
// read before the tap, because the tap moves the contest on to the awards.
TEST_F(Contest, TheBestTotalIsMarkedAndSurvivesARestart) {
    const auto dance = [&](const std::string& offset) {
        Enter();
        Choose("Beginner");
        Play("dance " + offset);
        Await(Status::ShowScoreFinished);
        const bool marked = bool(FindObject("UI - Sprite - NewHigh"));
        Play("tap 20 300");
        EXPECT_EQ(contest->CurrentPlayStatus(), Status::GetAwards);
        return marked;
    };
    EXPECT_TRUE(dance("0"));
    const int best = Shared<Preferences>().GetInt("HighScore");
    // The stored number is the panel total, which holds more than the dance points: after a
    // perfect dance it must exceed 3 per target.
    EXPECT_GT(best, 3 * TargetsInChart());
    // The second round must read the best total back after a restart. Its late presses earn less,
    // so there is no mark and the stored value stays.
    Play("restart");
    EXPECT_FALSE(dance("350"));
    EXPECT_EQ(Shared<Preferences>().GetInt("HighScore"), best);
}

TEST_F(Contest, HerWinIsPhotographedAndLeadsBackToTheMap) {
    Enter(true);
    // More than any rival can draw.
    GameScoreManager::SharedScore().setModelWithoutItem(GameSceneNames::SPA, 300);
    Choose("Beginner");
    Play("dance 0");
    Await(Status::GetAwards);
    Play("wait 6");
    // She wins here, so both rivals must be applauding by now.
    for (const int rival : {1, 2}) EXPECT_TRUE(Dancers()[rival]->Get<Animator>()->IsPlaying("applaud"));
    Play("until button Share_Closed");
    // By the time the share popup can be closed, the picture has to be on disk.
    EXPECT_TRUE(std::filesystem::exists(GameMainController::ScreenshotPath()));
    EXPECT_NEAR(FindObject("Crown")->Position().x, Dancers()[kHeroine]->Position().x, .05f);
    Play("wait 1\nback\nuntil scene Map");
    EXPECT_FALSE(FindObject("Crown"));
}

TEST_F(Contest, TheMusicThatIsHeardKeepsToTheChart) {
    Enter();
    Choose("Beginner");
    // Finds what the mixer puts out now in the piece itself.
    const auto expectInStep = [&](const char* when) {
        // kReach is a fifth of a second in samples, the farthest the music is looked for on either
        // side of the clock.
        constexpr int kRate = Mixer::kSampleRate, kReach = kRate / 5;
        // The clock is read just before recording starts, so the first sample heard belongs to
        // this moment. The piece is read from kReach earlier, which makes lag == kReach mean
        // exactly in step.
        const auto first = int64_t(contest->DanceClock() * kRate) - kReach;
        Shared<Mixer>().StartRecording();
        Frames(6);
        const std::vector<float> heard = Shared<Mixer>().TakeRecording();
        ClipReader reader(GameMainController::SharedController()->BgMusicSource()->Clip());
        // The extra 2 * kReach frames keep lag + i inside the piece even for the greatest lag.
        const auto piece = reader.Read(first, std::ssize(heard) + 2 * kReach, false);

        std::pair<float, int> best{0, -kReach};
        // Slides the recording along the piece and keeps the lag with the best correlation.
        // Dividing by the root of the piece's energy stops loud passages from winning by volume
        // alone; the recording's own energy is the same for every lag and can be left out. The
        // tiny start value avoids a division by zero over silence.
        for (int lag = 0; lag < 2 * kReach; ++lag) {
            float match = 0, energy = 1e-6f;
            // Taking every second sample halves the work.
            for (size_t i = 0; i < heard.size(); i += 2) {
                const float sample = piece[lag + i].left + piece[lag + i].right;
                match += heard[i] * sample;
                energy += sample * sample;
            }
            // Pairs compare by match first. If nothing matches better than zero, the start value
            // remains and reads as -200 ms; pure silence ties at zero and ends near +200 ms. Both
            // break the 30 ms limit below.
            best = std::max(best, {match / std::sqrt(energy), lag - kReach});
        }
        // At a rate of 48000, for example, a best lag of 10560 with kReach 9600 is 960 samples, or
        // 20 ms.
        const float leadMs = 1000.f * float(best.second) / kRate;
        // The property becomes an attribute in the XML report, so the names passed as when are
        // written with underscores.
        RecordProperty(when, std::to_string(leadMs));
        EXPECT_LT(std::abs(leadMs), 30) << when;
    };

    // A pause during the opening fade must hold the music back too.
    Play("back\nwait 3\nback\ndance 0 7.2");
    expectInStep("first_beat");
    Play("dance 0 30\ntap button Dance_Pause\nwait 2.37\ntap button Dance_Continue\nwait 0.1");
    expectInStep("after_pause");
    Play("dance 0 62\npause\nresume\nwait 1\nback\nwait 0.1");
    expectInStep("after_background");
    // One long step, then some frames for the sound to catch up before it is compared again.
    World::Current().Step(.5f);
    Frames(15);
    expectInStep("after_stall");
    // Close to the end of the dance, so a slow drift would have added up by now.
    Play("dance 0 130.9");
    expectInStep("last_beat");
}

// A stall reaches the game as one step of a tenth of a second. The engine's own tests bring the sound card back to it.
TEST_F(Contest, RingsAndDancersKeepToTheClockThroughLongFrames) {
    Enter();
    Choose("Master");
    const auto& beats = contest->Chart().AppDatas;
    int rings = 0;
    // Steps of .1 are far coarser than the .005 allowed below, so rings and animations pass only
    // if they are set from the clock and not advanced by a rough sum of their own.
    while (!contest->IsDancing() || contest->DanceClock() < 20) {
        World::Current().Step(.1f);
        if (!contest->IsDancing()) continue;
        ASSERT_NEAR(Dancers()[1]->Get<Animator>()->State("dance")->time, contest->DanceClock(), .005f);
        for (const auto& target : FindWithTag("DanceButtonPos")->Children()) {
            const float ring = target->FindDescendant(DanceSceneButton::kRingName)->LocalScale().x;
            // A scale of exactly zero means there is no ring to measure.
            if (ring == 0) continue;
            // The ring shrinks by 1 a second and meets the rim at .5. At clock 10 a ring of .8
            // gets there at 10.3, and some beat must have that ShowTime.
            const float onTheRim = contest->DanceClock() + ring - .5f;
            ASSERT_TRUE(std::ranges::any_of(beats, [&](auto& beat) {
                return std::abs(beat->ShowTime - onTheRim) < .005f;
            })) << onTheRim;
            ++rings;
        }
    }
    // Guards against a loop that passes because it found hardly any rings.
    EXPECT_GT(rings, 50);
}

TEST_F(Contest, ShowTimesSwapTheStageAndRewardAStretchWithoutAMiss) {
    // Dances perfectly up to the given second and lists which of the names are found, in the order
    // of the array. The dance only runs forward, so the calls need rising times.
    const auto shownAt = [&](float seconds) {
        driver->Dance(0, seconds);
        std::string shown;
        for (const char* name : {"UI - Texture - Read GO", "UI - Texture - 321", "Sprite - Combo", "Sprite - AllCombo",
                                 "Show Time Effects", "DanceScene"}) {
            if (FindObject(name)) shown += fmt::format("[{}]", name);
        }
        return shown;
    };
    Enter();
    Choose("Beginner");
    EXPECT_EQ(shownAt(4.5f), "[UI - Texture - Read GO][DanceScene]");
    EXPECT_EQ(shownAt(58.9f), "[Sprite - Combo][DanceScene]");
    // The show time starts at about 59: the usual stage gives way to the effects, and a stretch
    // without a miss turns Combo into AllCombo.
    EXPECT_EQ(shownAt(59.1f), "[Sprite - AllCombo][Show Time Effects]");
    EXPECT_EQ(shownAt(70.2f), "[UI - Texture - 321][Sprite - AllCombo][Show Time Effects][DanceScene]");
    EXPECT_EQ(shownAt(74.1f), "[Sprite - Combo][DanceScene]");
    // The miss is published directly, without a target. It takes the combo away at once, and the
    // next show time at 103.2 comes without AllCombo.
    DanceSceneButton::sendScore()(DanceSceneButton::kMiss);
    EXPECT_EQ(shownAt(74.2f), "[DanceScene]");
    EXPECT_EQ(shownAt(103.2f), "[Show Time Effects]");
    EXPECT_EQ(shownAt(118.1f), "[Sprite - Combo][DanceScene]");
}

TEST_F(Contest, TheRankingFollowsTheScoresAndThePanelsAddWhatSheDidInTown) {
    Enter();
    GameScoreManager& town = GameScoreManager::SharedScore();
    town.setModelWithoutItem(GameSceneNames::SPA, 40);
    town.setModelWithoutItem(GameSceneNames::MakeUp, 35);
    Play("until button Dance_Beginner\nback\ndance 250");
    const char* rows[] = {"Label - Zimo", "Label - Dancer1", "Label - Dancer2"};
    // Places maps a place to a dancer, while rows is indexed by dancer: with places {2, 0, 1} the
    // top row is Label - Dancer2.
    const Places places = FinalPlaces(contest->DancerScores());
    for (int place = 0; place < kDancerCount; ++place) {
        const std::string row = rows[places[place]];
        EXPECT_NEAR(FindObject(row)->LocalPosition().y, contest->RankingRowPosition(place).y, .01f) << row;
        EXPECT_EQ(FindObject(row + " - Score")->Get<Label>()->text,
                  std::to_string(contest->DancerScores()[places[place]]));
    }
    Await(Status::ShowScoreFinished);
    std::vector<int> totals;
    for (const char* panel : contest->kScorePanels)
        totals.push_back(std::stoi(FindObject(panel)->FindDescendant("UI - Label - ScoreTotal")->Get<Label>()->text));
    // Panels are read in their own order, so the totals must fall from the first to the last;
    // equal totals are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(totals, std::greater()));
    // 75 is the 40 and 35 stored above. Contains is used because her panel may be any of the
    // three.
    EXPECT_THAT(totals,
                testing::Contains(75 + town.SceneScore(GameSceneNames::DressUp) + contest->DancerScores()[kHeroine]));
}

TEST_F(Contest, TheFirstOneIsLostToTheRivalsAndTryAgainHidesItsOwnPopup) {
    Enter();
    // Set after entering but before a level is picked, which turns this into a first contest with
    // a tutorial to close.
    GameData::SharedData().isFristOpenGame = 0;
    ZimoGlobalDefs::SetSettings_MusicIsOn(false);
    Play("until button Dance_Beginner\nback\nuntil button Dance_Tutorial_Close\nback");
    ASSERT_TRUE(driver->WaitUntil([] { return bool(FindComponent<DanceSceneButtonClick>()); }, 20));
    EXPECT_FALSE(FindComponent<DanceSceneButtonClick>()->Object().Get<ClickSound>()->Enabled());
    Play("dance 0");
    const auto [hers, first, second] = contest->DancerScores();
    // With 100 targets, all perfect, she has 300, the second rival 400 and the first more than
    // that.
    EXPECT_EQ(second, hers + TargetsInChart());
    EXPECT_GT(first, second);

    Play("until button Dance_TryAgain");
    EXPECT_TRUE(FindObject("UI Panel - Popup DanceContinue_01"));
    Play("tap button Dance_TryAgain");
    EXPECT_FALSE(FindObject("UI Panel - Popup DanceContinue_01"));
}

TEST_F(Contest, WithoutAChartTheChildCanStillLeave) {
    // The shipped data, but for the charts.
    const auto data = options.engine.data = home.Path() / "data";
    std::filesystem::create_directories(data / "streaming");
    for (const char* part : {"resources", "shaders", "texts", "fonts", "streaming/assetbundles"}) {
        std::filesystem::create_directory_symlink(Paths::ShippedData() / part, data / part);
    }
    WriteFile(data / "streaming/dance_hard.json", "{\"version\"");

    for (const char* level : {"Beginner", "Master"}) {
        Enter();
        Choose(level);
        Play("tap button Dance_Pause\ntap button Dance_Map\nuntil scene Map\nrestart");
    }
    // One chart is absent and the other is cut off in the middle. Both end as a failed download,
    // but only the second gets as far as the parser.
    EXPECT_EQ(Logged("GameDanceSceneManager->DanceDataDownloadFinished: index data download failed."), 2);
    EXPECT_EQ(Logged("json parse failed."), 1);
}

TEST_F(Contest, HoweverItIsLeftTheClockRunsAndTheStageIsCleared) {
    // The lambdas look at contest when they run, after Enter has set it for that round.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"during the entrance", [&] { Play("back"); }},
        {"in a white fade",
         [&] {
             Choose("Master");
             Await(Status::ShowScore);
             Play("wait 0.3\nback");
         }},
        {"while paused",
         [&] {
             Choose("Master");
             Play("wait 3\nback");
             // Leaves directly while the pause is still on, without going through the pause
             // popup's buttons.
             contest->EnterGameScene(GameSceneId::Map);
         }},
    };
    for (const auto& [when, leave] : ways) {
        Enter();
        leave();
        Play("until scene Map");
        // A scale left over from a pause would carry on into the map.
        EXPECT_EQ(Time::Scale(), 1) << when;
        EXPECT_FALSE(FindObject("stooge 1") || FindWithTag("DanceScene") || FindObject("Dance Pause")) << when;
        EXPECT_NEAR(Camera::Main()->Object().Position().y, .28f, .001f) << when;
        Play("restart");
    }
}

TEST_F(Contest, RivalsGetTwoNamesEvenFromAListOfOne) {
    // Enter is not used, because the names must be replaced as soon as the component exists,
    // before they are drawn for the labels. No scores are collected in this test.
    GoToPlaces();
    Play("tap object \"Texture - Dance2\"");
    ASSERT_TRUE(driver->WaitUntil([&] { return bool(contest = FindComponent<GameDanceSceneManager>()); }, 10));
    contest->mDanceName = {"Anna", "Anna"};
    Choose("Master");
    EXPECT_NE(FindObject("Label - Dancer1")->Get<Label>()->text, FindObject("Label - Dancer2")->Get<Label>()->text);
}

}  // namespace
}  // namespace lark
