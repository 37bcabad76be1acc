/*
 * Runs the scene framework inside a started game. The fixture walks by script from Main over Map
 * into Role, where a recording manager stands in for the scene's own. That manager overrides the
 * element and gesture hooks and writes what reaches it into two lists it shares with the fixture.
 * The tests request scenes, feed fingers or play script steps, then read those lists, the log, the
 * frame counter or the object tree. A switch spans many frames, so they play on until the next
 * scene is there before they look. The last two tests do without the fixture.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/GameGlobalDefs.h"
#include "core/GameMainController.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/system/Preferences.h"
#include "support/Fingers.h"
#include "support/GameTest.h"
#include "support/Near.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Scenes.h"

namespace lark {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Owns every element, takes every gesture, and notes what happens to it.
class Witness : public GameSceneManagerBase {
public:
    using GameSceneManagerBase::AddDynamicChildObject;
    using GameSceneManagerBase::GenerateMirrorBackgroundUiTexture;
    using GameSceneManagerBase::PlayEnd;
    using GameSceneManagerBase::RemoveDynamicChildObject;

    // Must be set before a gesture arrives, since Note writes straight through it. The elements
    // pointer may stay null, and Mark then records nothing.
    std::shared_ptr<std::vector<std::string>> notes;
    int contents = 0;                                                        // built and not yet cleaned
    std::shared_ptr<std::vector<std::pair<std::string, int64_t>>> elements;  // each built or cleaned, with its frame

protected:
    void InitSceneElementTypes() override {
        mOwnedSceneElementTypes = SceneElementType::UI | SceneElementType::Content | SceneElementType::Background;
    }
    void InitSceneGestureTypes() override {
        mValidGestureTypes =
            ZimoGestureType::Tap | ZimoGestureType::Swipe | ZimoGestureType::Down | ZimoGestureType::Up;
    }
    void InitSceneGestureMaps() override {
        // A pinch outranks a two-finger drag: once it is recognised, the drag listed here is
        // cancelled.
        mInferiorityGestureMaps[ZimoGestureType::Pinch] = {ZimoGestureType::TwoFingerDrag};
    }
    void InitBackground() override {
        Mark("background");
        GameSceneManagerBase::InitBackground();
    }
    void InitContent() override {
        Mark("content");
        ++contents;
        // Leaves a mark on the content root, so that a test can see whether leaving the scene
        // brings the scale back to 1.
        mContentRootTrans->SetLocalScale(Vec3(3));
    }
    void InitUI() override {
        Mark("UI");
        GameSceneManagerBase::InitUI();
    }
    void CleanUI() override {
        Mark("UI gone");
        GameSceneManagerBase::CleanUI();
    }
    void CleanContent() override {
        Mark("content gone");
        --contents;
    }
    void CleanBackground() override {
        Mark("background gone");
        GameSceneManagerBase::CleanBackground();
    }
    // False passes the tap on to the second hook, so one tap leaves both notes. The other hooks
    // return true, and a drag therefore ends at its first hook without reaching "second drag
    // hook".
    bool ProcessSceneTapAfterBase(const TapGesture&) override { return !Note("first tap hook"); }
    bool ProcessSceneTapBeforeBase(const TapGesture&) override { return Note("second tap hook"); }
    bool ProcessScenePress(const FingerEvent&) override { return Note("down"); }
    bool ProcessSceneUp(const FingerEvent&) override { return Note("up"); }
    bool ProcessSceneDragAfterBase(const DragGesture&) override { return Note("drag"); }
    bool ProcessSceneDragBeforeBase(const DragGesture&) override { return Note("second drag hook"); }
    bool ProcessSceneTwoFingerDragAfterBase(const DragGesture&) override { return Note("two fingers"); }
    bool ProcessSceneSwipeAfterBase(const SwipeGesture&) override { return Note("swipe"); }
    bool ProcessScenePinchAfterBase(const PinchGesture&) override { return Note("pinch"); }

private:
    void Mark(const std::string& element) {
        if (elements) elements->emplace_back(element, Time::Frame());
    }
    bool Note(const std::string& note) {
        // Folds a run of equal notes into one, since a drag reports again and again: down, drag,
        // drag becomes down, drag. A note that returns after a different one is added again.
        if (notes->empty() || notes->back() != note) notes->push_back(note);
        return true;
    }
};

class SceneFramework : public GameTest {
protected:
    void SetUp() override {
        Start([this] {
            Shared<Preferences>().SetInt("isFristOpenGame", 1);
            const auto ui = [](SceneObject& root) { AddIdButton(root, GameButtonId::Dress_Random, "shuffle"); };
            AddSceneManager<Witness>(Shared<Catalog>(), "scene_manager_role", ui, [this](Witness& scene) {
                scene.notes = notes;
                scene.elements = elements;
            });
            // The root gets no scene manager, so Spa has a template that cannot be used.
            Shared<Catalog>().AddTemplate("scene_manager_spa", [](SceneObject&) {});
        });
        Play("until scene Main\ntap button Main_Start\nuntil scene Map\ntap button Map_Role\nuntil scene Role");
    }

    // Looked up anew on each call, because a switch may destroy the manager and build another. A
    // reference kept across it could dangle.
    static Witness& Scene() { return *FindComponent<Witness>(); }
    // Empties the shared vector in place, so the scene's pointer still leads to the same list and
    // the next call returns just what came since.
    std::vector<std::string> TakeNotes() { return std::exchange(*notes, {}); }

    std::shared_ptr<std::vector<std::string>> notes = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::pair<std::string, int64_t>>> elements =
        std::make_shared<std::vector<std::pair<std::string, int64_t>>>();
};

TEST_F(SceneFramework, GesturesReachAPlayingSceneUnlessTheyStartOnItsUi) {
    Play("tap 200 200\nwait 0.2");
    EXPECT_THAT(TakeNotes(), testing::UnorderedElementsAre("down", "up", "first tap hook", "second tap hook"));
    Play("drag 0.5 200 200 400 200");
    EXPECT_THAT(TakeNotes(), testing::AllOf(Contains("drag"), Not(Contains("second drag hook"))));
    Play("drag 0.1 200 200 500 200");
    EXPECT_THAT(TakeNotes(), Contains("swipe"));
    // Unlike the drags above, this one starts on the shuffle button, so the UI takes it.
    Play("drag 1 683 384 900 384");
    EXPECT_THAT(TakeNotes(), Not(Contains("drag")));

    // PlayEnd is called directly here, without EnterGameScene to choose a target first. After it
    // the scene no longer plays, and a press and lift leave no note.
    GameMainController::SharedController()->mWillEnteredSceneId = GameSceneId::Map;
    Scene().PlayEnd();
    Finger({200, 200}).Lift();
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(SceneFramework, AGestureCancelsThoseItOutranks) {
    Finger left({200, 200}, 0), right({300, 200}, 1);
    // Both fingers move 100 along y and stay 100 apart, the left one going from y 205 at step 0 to
    // 300 at step 19. That makes a drag and no pinch.
    for (int step = 0; step < 20; ++step) {
        Shared<Input>().FeedFingerMove(0, {200, 205 + 5 * step});
        right.MoveBy({0, 5});
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("down", "two fingers"));
    // Now they part: the left finger ends at x 100 and the right one at 400, so the distance grows
    // from 100 to 300.
    for (int step = 0; step < 20; ++step) {
        Shared<Input>().FeedFingerMove(0, {195 - 5 * step, 300});
        right.MoveBy({5, 0});
    }
    EXPECT_THAT(TakeNotes(), Contains("pinch"));
    // The fingers are still down, and the cancelled drag must not come back when one of them moves
    // on.
    right.MoveBy({0, 100}, 10);
    EXPECT_THAT(TakeNotes(), Not(Contains("two fingers")));
}

TEST_F(SceneFramework, OnlyTheFirstRequestToLeaveCounts) {
    Scene().EnterGameScene(GameSceneId::Main);
    Scene().EnterGameScene(GameSceneId::SelectPlace);
    Play("wait 0.3");
    // Goes round the request itself, with a new target and a second PlayEnd in the middle of the
    // switch. The scene reached must still be Main.
    GameMainController::SharedController()->mWillEnteredSceneId = GameSceneId::SelectPlace;
    Scene().PlayEnd();
    Play("until scene Main\nwait 3");
    EXPECT_EQ(Logged("playEnd -> "), 1);
    EXPECT_EQ(Logged("create new scene :SelectPlace"), 0);
    EXPECT_FALSE(FindObject("Curtain"));
    EXPECT_TRUE(Near(GameMainController::SharedController()->SceneContentRootTrans()->LocalScale(), Vec3(1)));
}

TEST_F(SceneFramework, ASceneWithoutAUsableTemplateLeadsToTheMap) {
    for (const GameSceneId broken : {GameSceneId::Spa, GameSceneId::Non}) {
        Scene().EnterGameScene(broken);
        // The next pass needs a Witness to make its request, and Role is the scene that has one
        // here.
        Play("until scene Map\ntap button Map_Role\nuntil scene Role");
    }
    EXPECT_EQ(Logged("has no usable template"), 2);
}

TEST_F(SceneFramework, TheCurtainWaitsForASceneThatIsStillDressingItsFigures) {
    const auto controller = GameMainController::SharedController();
    controller->SetCopyDressStartPrepared(false);
    Scene().EnterGameScene(GameSceneId::SelectPlace);
    Play("wait 5");
    EXPECT_TRUE(FindObject("Curtain"));
    // No new request is made: the flag alone lets the waiting switch finish.
    controller->SetCopyDressStartPrepared(true);
    Play("until scene SelectPlace");
}

TEST_F(SceneFramework, TheFirstPlaceTappedIsWhereSheDances) {
    for (const char* name : {"scene_manager_dance", "scene_manager_dance_02"}) {
        // These managers get notes but no elements, so Mark leaves them out of the list.
        AddSceneManager<Witness>(
            Shared<Catalog>(), name, [](SceneObject&) {}, [this](Witness& scene) { scene.notes = notes; });
    }
    for (const auto& [picture, dance] : {std::pair{1, "Dance_02"}, {2, "Dance"}}) {
        Scene().EnterGameScene(GameSceneId::SelectPlace);
        Play(fmt::format("until scene SelectPlace\ntap object \"Texture - Dance{}\"", picture));
        // Taps the other picture straight after the first: x 930 after picture 1, 440 after
        // picture 2. If this tap counted, the wrong dance would open.
        driver->Tap({picture == 1 ? 930 : 440, 340});
        Play(fmt::format("until scene {}", dance));
    }
}

TEST_F(SceneFramework, ASingleClipInterruptsHerIdlingAndHandsHerBack) {
    Scene().EnterGameScene(GameSceneId::Map);
    Play("until scene Map");
    const auto controller = GameMainController::SharedController();
    const auto idle = controller->SceneCharacterTrans()->Get<ZimoRoleIdleAnimationPlayer>();
    EXPECT_TRUE(idle->AnimationIsPlaying());

    const IdleAnimRef clip = GameData::SharedData().mCharacterPain;
    int ends = 0;
    for (int request = 0; request < 2; ++request) {
        // Both requests start with no wait between them, yet the end is reported once in all, so
        // ends is 1 and not 2.
        controller->Start(GameGlobalDefs::PlayCharacterAnimationOnce(clip, 2, true, [&] { ++ends; }));
    }
    EXPECT_FALSE(idle->AnimationIsPlaying());
    // The same 2 goes into both calls, so the wait fits the clip as it is played. The extra .1
    // leaves time for the end to be noticed.
    driver->Wait(GameGlobalDefs::CalcAnimationClipLength(clip, 2) + .1f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(idle->AnimationIsPlaying());
}

TEST_F(SceneFramework, TheHalvesOfAMirroredBackdropCoverTheScreenAndMatch) {
    // Takes back the scale of 3 that InitContent set.
    GameMainController::SharedController()->SceneContentRootTrans()->SetLocalScale(Vec3(1));
    for (const bool left : {true, false}) Scene().GenerateMirrorBackgroundUiTexture(Vec3(1), 0, left, "cover_page_bg");
    const Image shot = driver->Shot();
    for (const int x : {2, 150, 400}) {
        const Color32 pixel = shot.At(x, 60);
        EXPECT_FALSE(Near(pixel, Palette::Plum)) << x;
        // Columns count from 0, so x = 2 is compared with width - 3, its mirror image.
        EXPECT_TRUE(Near(pixel, Color::From(shot.At(shot.width - 1 - x, 60)), .05f)) << x;
    }
}

// Behind the curtain no frame takes the work of all three elements.
TEST_F(SceneFramework, EachElementIsBuiltAndCleanedInAFrameOfItsOwnInOrder) {
    Scene().EnterGameScene(GameSceneId::Map);
    Play("until scene Map");
    std::vector<std::string> order;
    // The list has run since SetUp, so it holds the whole life of the Role scene. Cleaning goes in
    // the reverse order of building.
    for (const auto& [element, frame] : *elements) order.push_back(element);
    EXPECT_THAT(order, ElementsAre("background", "content", "UI", "UI gone", "content gone", "background gone"));
    ASSERT_EQ(elements->size(), 6U);
    // Index 3 is left out because the scene plays for any length of time between "UI" and "UI
    // gone". The other steps must each come one frame after the step before.
    for (const size_t later : {1, 2, 4, 5}) {
        EXPECT_EQ((*elements)[later].second, (*elements)[later - 1].second + 1) << (*elements)[later].first;
    }
}

// An asset that takes a while to go, as a scene's worth of models does on a busy machine.
struct SlowToFree : Asset {
    using Asset::Asset;
    static std::shared_ptr<SlowToFree> LoadResource(const std::string& name) {
        return std::make_shared<SlowToFree>(name);
    }
    ~SlowToFree() override { std::this_thread::sleep_for(std::chrono::microseconds(500)); }
};

// A switch waits for the purge after it, and a script's next step waits for the switch: off-screen the frames that
// takes must not follow the speed of the machine.
TEST_F(SceneFramework, ASwitchTakesAsManyFramesHoweverLongItsPurgeTakes) {
    std::vector<int64_t> frames;
    // The first pass sets the frame count to match. The second adds 40 assets of 500 microseconds
    // each, 20 ms in all, and keeps no pointer to them, so the purge is free to drop them.
    for (const int slowAssets : {0, 40}) {
        for (int i = 0; i < slowAssets; ++i) Shared<Resources>().Find<SlowToFree>(fmt::format("slow {}", i));
        Scene().EnterGameScene(GameSceneId::Map);
        const int64_t start = Time::Frame();
        Play("until scene Map");
        frames.push_back(Time::Frame() - start);
        Play("tap button Map_Role\nuntil scene Role");
    }
    EXPECT_EQ(frames[1], frames[0]) << "with assets that take 20 ms to free";
}

TEST_F(SceneFramework, ARetainedSceneKeepsItsContentUntilTheWayLeadsBackPastIt) {
    const auto controller = GameMainController::SharedController();
    const Handle<Witness> scene = Scene();
    const auto leaveRetained = [&] {
        scene->EnterGameScene(GameSceneId::SelectPlace);
        Play("wait 0.2");
        // Set while the switch is already under way, which is still early enough to spare the
        // content. The UI is cleaned all the same, so its button is gone while contents stays 1.
        scene->SetIsSceneRetained(true);
        Play("until scene SelectPlace");
    };
    leaveRetained();
    EXPECT_EQ(scene->contents, 1);
    EXPECT_FALSE(FindObject("Dress_Random"));

    controller->WillReturnPrevScene();
    // WillReturnPrevScene has chosen the target, but the current manager still has to make the
    // switch.
    controller->CurrSceneManager()->EnterGameScene(controller->mWillEnteredSceneId);
    Play("until scene Role\nuntil button Dress_Random\ntap 200 200");
    EXPECT_EQ(Logged(" activate existed scene :Role"), 1);
    // Still 1 and not 2: the scene woke with its old content and built just its UI again.
    EXPECT_EQ(scene->contents, 1);
    EXPECT_THAT(TakeNotes(), Contains("down"));

    leaveRetained();
    Play("back\nuntil scene Map");
    EXPECT_FALSE(scene);
}

TEST_F(SceneFramework, DynamicChildrenGoWithTheSceneAndNoOthers) {
    // This parent outlives the scene, so the children cannot vanish merely because their parent
    // does. The stranger under the same parent shows that by staying.
    const auto parent = GameMainController::SharedController()->SceneRootTrans();
    const auto prefab = MakeTemplate("child", [](SceneObject& root) { root.Add<Animator>(); });
    const auto early = Scene().AddDynamicChildObject<Animator>(parent, prefab);
    const auto late = Scene().AddDynamicChildObject<Animator>(parent, prefab);
    const Handle<SceneObject> stranger = prefab->Instantiate(parent);
    Scene().RemoveDynamicChildObject(early->Object());
    Scene().RemoveDynamicChildObject(stranger);
    Play("wait 0.1");
    EXPECT_TRUE(!early && late);
    Scene().EnterGameScene(GameSceneId::Map);
    Play("until scene Map");
    EXPECT_TRUE(!late && stranger);
}

TEST_F(SceneFramework, ALoopedClipHoldsHerAndALoopedSoundStopsOnlyByItsOwnName) {
    Scene().EnterGameScene(GameSceneId::Map);
    Play("until scene Map");
    SceneObject& heroine = *GameMainController::SharedController()->SceneCharacterTrans();
    const auto clip = std::make_shared<ZimoRoleIdleAnimData>(ZimoRoleIdleAnimData{"hi", {{"3.1", true}}});
    GameGlobalDefs::PlayCharacterAnimationLoop(clip, 2);
    driver->Wait(3 * GameGlobalDefs::CalcAnimationClipLength(clip, 2));
    EXPECT_TRUE(heroine.Get<Animator>()->IsPlaying("hi"));
    // The clip brings the sound 3.1. The wrong name has to come first, because after the right one
    // nothing would be left playing to test it on.
    for (const auto& [name, playsOn] : {std::pair{"3.2", true}, {"3.1", false}}) {
        GameGlobalDefs::StopAudioSource(heroine, name);
        EXPECT_EQ(heroine.Get<AudioSource>()->IsPlaying(), playsOn);
    }
    GameGlobalDefs::PlayAudioSource(heroine, "nothing", false);
    EXPECT_EQ(Logged("nothing is missed."), 1);
}

TEST_F(WorldTest, ASceneManagerWithoutAControllerSaysSoAndGoes) {
    // The manager logs the name of its object and is gone within two frames, which the handle
    // shows.
    const Handle<GameSceneManagerBase> scene = CreateObject("stray").Add<GameSceneManagerBase>();
    Frames(2);
    EXPECT_EQ(Logged("GameSceneManagerBase(stray)->Init: I need a Main Controller!!"), 1);
    EXPECT_FALSE(scene);
}

TEST(Angles, WrapIntoAHalfTurnEitherWay) {
    // One whole turn brings each angle into range: 540 - 360 = 180, 190 - 360 = -170, -190 + 360 =
    // 170. Both ends of the range are kept apart, so -540 gives -180 and not 180.
    for (const auto& [angle, wrapped] : {std::pair{540.f, 180.f}, {-540.f, -180.f}, {190.f, -170.f}, {-190.f, 170.f}})
        EXPECT_EQ(ZimoGlobalDefs::WrapAngle(angle), wrapped);
}

}  // namespace

}  // namespace lark
