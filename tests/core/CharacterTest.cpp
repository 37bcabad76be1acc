/*
 * Tests how a character's idle clips are chosen and played, how cameras follow her, and how
 * shadows, effects and model parts attach to her. The fixture builds a bare figure with one bone
 * and an animator, and the cases add the component under test and let simulated time run.
 * Positions are worked out by hand from the clips, which last one second, so changing a clip's
 * length moves the expected values. The choice of clips is also tested alone, by drawing names
 * from a set without playing them.
 */
#include "core/GameMainController.h"
#include "core/anim/ZimoRoleFollowParticlePlayer.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "core/anim/ZimoSceneObjectFollow.h"
#include "core/anim/ZimoSceneObjectShadow.h"
#include "core/anim/ZimoSceneRoleAnimationFlowController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Catalog.h"
#include "engine/tween/Tween.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace lark {

namespace {

using Mode = ZimoRoleIdleAnimPlayerData::AnimSwitchMode;

// Clips are named by one letter each.
IdleAnimRef Clip(char name) {
    // A zero stands for no clip and gives null, which lets Set leave out its basic, in and out
    // clips.
    return name ? std::make_shared<ZimoRoleIdleAnimData>(ZimoRoleIdleAnimData{{name}}) : nullptr;
}

// Every letter of the specials becomes one clip, in that order. The in and out clips are absent
// unless given.
IdleAnimSetRef Set(Mode mode, float probability, char basic, std::string_view specials, char in = 0, char out = 0) {
    const auto list = std::make_shared<std::vector<IdleAnimRef>>();
    for (const char name : specials) list->push_back(Clip(name));
    return std::make_shared<ZimoRoleIdleAnimPlayerData>(mode, probability, Clip(basic), list, Clip(in), Clip(out));
}

// Pulls clips one after another and writes them down as a string. A null clip becomes "-", so the
// string grows on each pull and the loop ends. A special clip is forced on the first pull only,
// while the string is still empty.
std::string Draw(const IdleAnimSetRef& set, size_t count, bool specialFirst = false) {
    std::string names;
    while (names.size() < count) {
        const IdleAnimRef clip = set->NextAnimData(specialFirst && names.empty());
        names += clip ? clip->AnimName : "-";
    }
    return names;
}

class Characters : public WorldTest {
protected:
    // Each of her clips lasts a second.
    Characters() {
        // Members are built before this body runs, so the animator exists although it is declared
        // further down. Both clips lift the bone by one unit in a second, so its height also tells
        // the time.
        for (const char* name : {"a", "b"})
            animator.AddClip(AnimationClip(name, {{"bone", "position", {{0, Vec3(0)}, {1, kUp}}}}));
    }

    // The order of these members matters: the bone and the animator are made from the figure.
    SceneObject& figure = CreateObject("figure");
    SceneObject& bone = figure.AddChild("bone");
    Animator& animator = figure.Add<Animator>();
};

TEST_F(Characters, ASetHandsOutItsClipsByItsModeAndProbability) {
    // With probability 1 and no basic clip, the specials run in order and start over after the
    // third.
    EXPECT_EQ(Draw(Set(Mode::SpecialOneByOne, 1, 0, "123"), 7), "1231231");
    // The mode that runs once hands out null when its list is used up.
    EXPECT_EQ(Draw(Set(Mode::SpecialOneByOneOnce, 1, 0, "12"), 4), "12--");
    // Below zero no special is ever picked by chance, so only the forced first pull gives one.
    EXPECT_EQ(Draw(Set(Mode::SpecialOneByOne, -1, 'b', "12"), 4, true), "1bbb");
    // With specials all but certain, each is followed by the out clip, one basic clip and the in
    // clip before the next special. The probability is just below 1, since 1 itself is the case
    // without basics.
    EXPECT_EQ(Draw(Set(Mode::SpecialOneByOne, .99999f, 'b', "12", '<', '>'), 8), "1>b<2>b<");

    // The order is random, but each run of five must hold all five clips, so none repeats before
    // the others have had their turn.
    const auto shuffled = Set(Mode::SpecialRandomDifferently, 1, 'b', "12345");
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(std::ranges::is_permutation(Draw(shuffled, 5), std::string("12345")));
}

TEST_F(Characters, AQueuedSetTakesOverAndAnEffectOutlivesItsClip) {
    Shared<Catalog>().AddTemplate("glitter", [](SceneObject& root) { root.Add<ParticleSystem>(); });
    const auto once = Set(Mode::SpecialOneByOneOnce, 1, 0, "a");
    once->SpecialAnimDatas->front()->AppendContents = {
        ZimoRoleIdleAnimAppendContentData{"glitter", {{"figure", {"bone"}}}}};
    auto& player = figure.Add<ZimoRoleIdleAnimationPlayer>();
    Frames();
    player.UpdateAnimationDatas(once, true, true);
    // Given while the first set is still to play. It has no specials and a negative probability,
    // so from then on only "b" can come.
    player.UpdateAnimationDatas(Set(Mode::SpecialRandom, -1, 'b', ""), false, false);

    RunFor(.5f);
    EXPECT_TRUE(animator.IsPlaying("a"));
    // Kept as a handle, which turns false once the object is destroyed. The last line of the test
    // relies on that.
    const auto glitter = bone.Find("glitter");
    RunFor(.7f);
    EXPECT_TRUE(animator.IsPlaying("b"));
    // By 1.2 seconds clip "a" is over. Its effect has been taken off the bone but lives on by
    // itself.
    EXPECT_FALSE(glitter->Parent());
    RunFor(1);
    EXPECT_TRUE(animator.IsPlaying("b"));
    figure.SetActive(false);
    // The effect must still be cleaned up when the figure that started it is inactive.
    RunFor(2.2f);
    EXPECT_FALSE(glitter);
}

// Two rounds of a one-second clip last two seconds, and the camera covers the rail from x 0 to x 4
// in that time.
TEST_F(Characters, AFlowCarriesTheCameraThroughAllItsStepsAndGivesItBack) {
    auto& path = CreateObject().Add<TweenPath>();
    path.pathName = "rail";
    path.points = {{0, 0, -5}, {4, 0, -5}};
    SceneObject& rig = CreateObject("rig");
    auto& camera = rig.AddChild("camera").Add<Camera>();
    const ZimoSceneRoleAnimClipInfo step{
        {"a"}, std::make_shared<ZimoSceneRoleAnimFlowFollowInfoByRole>("figure", Vec3(0), false)};
    const ZimoSceneRoleAnimFlowClipInfo twoSteps{
        {step}, {std::make_shared<ZimoSceneRoleAnimFlowFollowInfoByPath>("rail", Ease::Linear)}, 2, 2};

    int ends = 0;
    auto& flow = CreateObject().Add<ZimoSceneRoleAnimationFlowController>();
    const auto play = [&] { flow.AnimFlowPlay({{figure, "bone"}}, camera, {twoSteps}, false, false, [&] { ++ends; }); };
    play();
    RunFor(1.5f);
    flow.AnimFlowPause(true);
    RunFor(5);
    // After 1.5 of 2 seconds the camera is at 4 * 0.75 = 3. The five paused seconds must add
    // nothing.
    EXPECT_TRUE(Near(camera.Object().Position(), {3, 0, -5}, .3f));
    EXPECT_TRUE(Near(camera.Object().Forward(), glm::normalize(bone.Position() - camera.Object().Position()), .02f));
    flow.AnimFlowPause(false);
    RunFor(.7f);
    EXPECT_EQ(ends, 1);
    // The flow moves the camera away from its rig while it plays, so the parent has to be put back
    // at the end.
    EXPECT_EQ(camera.Object().Parent(), &rig);
    EXPECT_FALSE(FindObject("anim_flow_camera_follower_0"));

    play();
    flow.AnimFlowStop();
    // Stopping reports the end once. The second call finds nothing playing, so the count goes from
    // 1 to 2 and no further.
    flow.AnimFlowStop();
    EXPECT_EQ(ends, 2);
}

// The requests go far beyond the limits: the camera ends 20 units away although zoomed by 100, and
// level with its target although tilted by 88.
TEST_F(Characters, TheFollowCameraKeepsToItsLimitsAndInFrontOfWalls) {
    auto& follow = CreateObject().SetPosition({0, 0, -12}).Add<ZimoSceneObjectFollow>();
    follow.SetFollowTarget(figure, Vec3(0));
    follow.Zoom(100);
    follow.Rotate({90, 88});
    RunFor(4);
    EXPECT_TRUE(Near(follow.Object().Position(), {-20, 0, 0}, .01f));

    // The box is centred at -5.5 and its near face lies at -5, between the figure and the camera.
    // The camera has to come in to that face.
    CreateObject().SetPosition({-5.5f, 0, 0}).Add<BoxCollider>();
    follow.obstructionLayerMask = kAllLayers;
    RunFor(4);
    EXPECT_TRUE(Near(follow.Object().Position(), {-5, 0, 0}, .01f));
}

// The first flow clip offers two cameras and the second just one, so switching is possible only
// during the first second.
TEST_F(Characters, AFlowWithTwoCamerasSwitchesBetweenThem) {
    const auto beside = [](float x) {
        return std::make_shared<ZimoSceneRoleAnimFlowFollowInfoByRole>("figure", Vec3(x, 0, 0), x > 0);
    };
    auto& camera = CreateObject("rig").AddChild("camera").Add<Camera>();
    const ZimoSceneRoleAnimClipInfo step{{"a"}, beside(0)};
    const ZimoSceneRoleAnimFlowClipInfo two{{step}, {beside(-3), beside(3)}}, one{{step}, {beside(5)}};
    std::vector<bool> switchable;
    auto& flow = CreateObject().Add<ZimoSceneRoleAnimationFlowController>();
    flow.AnimFlowPlay({{figure, "bone"}}, camera, {two, one}, false, false, {},
                      [&](bool can) { switchable.push_back(can); });
    RunFor(.5f);
    const float x = camera.Object().Position().x;
    flow.AnimFlowSwitchCamera();
    // The two cameras stand at offsets of -3 and 3, so negating the x from before the switch gives
    // the place of the other.
    EXPECT_TRUE(Near(camera.Object().Position(), bone.Position() - Vec3(x, 0, 0), .05f));
    RunFor(1);
    EXPECT_NEAR(camera.Object().Position().x, 5, .01f);
    // The callback reports once for each flow clip: true with two cameras, false with one.
    EXPECT_EQ(switchable, (std::vector{true, false}));
}

// Both follow the bone across the ground but not upwards.
TEST_F(Characters, TheShadowAndTheGroupsEffectFollowAlongTheGround) {
    auto& shadow = figure.AddChild("shadow").SetLocalPosition({1, 0, 0}).Add<ZimoSceneObjectShadow>();
    shadow.followingRootTrans = bone;
    auto& effects = CreateObject().Add<ZimoRoleFollowParticlePlayer>();
    effects.rolePivotTranses = {figure, bone};
    effects.emittPosY = 7;
    effects.particleEffectPrefabObjects = {MakeTemplate("rain", [](SceneObject& root) { root.Add<ParticleSystem>(); })};
    effects.PlayParticleEffect();
    // One step before the bone moves, so that the shadow takes its starting offset of 1 from the
    // old pose.
    Frames();
    bone.SetLocalPosition({2, 5, 4});
    shadow.SetIsTiptoe(true);
    Frames();
    // The bone's x of 2 plus the offset of 1 gives 3, and z follows to 4. The bone's height of 5
    // is ignored.
    EXPECT_TRUE(Near(shadow.Object().Position(), {3, -.24f, 4}));
    // Halfway between the pivots at (0, 0, 0) and (2, 5, 4) on the ground, with the height taken
    // from emittPosY.
    EXPECT_TRUE(Near(FindObject("rain")->Position(), {1, 7, 2}));
    effects.StopParticleEffect();
    Frames();
    EXPECT_FALSE(FindObject("rain"));
}

TEST_F(Characters, AModelsPartsMoveOntoHerBonesAndOffAgain) {
    Shared<Catalog>().AddTemplate("cape", [](SceneObject& root) {
        // The part shares its name with a bone, and has one that she lacks.
        root.AddChild("bone").Add<SkinnedMeshRenderer>().SetBones({root.AddChild("tail"), root.AddChild("bone")});
    });
    // Set before loading, because the part has to take over the layer of the figure it joins.
    figure.SetLayer(3);
    GameMainController::LoadGameObjectModel(figure, "cape");
    Frames();
    const auto part = figure.GetInChildren<SkinnedMeshRenderer>();
    // She has no "tail", so that slot stays null instead of pointing at the model's own bone, and
    // the slots keep their order.
    EXPECT_FALSE(part->Bones().at(0));
    EXPECT_EQ(part->Bones().at(1), &bone);
    EXPECT_EQ(part->Object().Layer(), 3);
    EXPECT_FALSE(FindObject("cape"));
    GameMainController::UnloadGameObjectModel(figure);
    Frames();
    // Only her own bone is left, so unloading took the part away and spared the bone of the same
    // name.
    EXPECT_EQ(figure.ChildCount(), 1);
}

}  // namespace

}  // namespace lark
