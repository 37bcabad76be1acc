/*
 * Plays small hand-made clips on a figure with an arm and a hand, then steps the world by exact
 * times and compares the hand's local x with values worked out by hand. The clips are linear, so a
 * wrong start, blend weight or wrap shows as a wrong number. Steps matter as much as clips:
 * several tests jump past a clip's end or call Play again midway to see what is kept.
 */
#include "engine/anim/Animator.h"

#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using testing::ElementsAre;

// The single track has keys at 0 and 1 second, so every such clip lasts one second and x is from +
// (to - from) * t. From 0 to 8, a quarter second gives 2.
AnimationClip Slide(std::string name, float from, float to, WrapMode wrap = WrapMode::Once) {
    return AnimationClip(std::move(name), {{"hand", "position", {{0, {from, 0}}, {1, {to, 0}}}}}, {}, wrap);
}

class AnimatorTest : public WorldTest {
protected:
    float X() const { return hand.LocalPosition().x; }

    // Members are initialised in this order, and hand and animator are both built from figure, so
    // figure must stay first.
    SceneObject& figure = CreateObject("figure");
    SceneObject& hand = figure.AddChild("arm").AddChild("hand");
    Animator& animator = figure.Add<Animator>();
};

TEST_F(AnimatorTest, WrapModesDecideWhatFollowsTheEnd) {
    struct Case {
        WrapMode wrap;
        float speed, x;
        bool playing;
    };
    for (auto [wrap, speed, x, playing] :
         {Case{WrapMode::Once, 1, 8, false}, Case{WrapMode::Once, -1, 0, false}, Case{WrapMode::Loop, 1, 2, true},
          Case{WrapMode::Loop, -1, 6, true}, Case{WrapMode::PingPong, 1, 6, true},
          Case{WrapMode::ClampForever, 1, 8, true}, Case{WrapMode::Once, .5f, 5, true}}) {
        SCOPED_TRACE(testing::Message() << "wrap " << int(wrap) << ", speed " << speed);
        // The name is the same in each round, so the new clip with its wrap mode and speed takes
        // the place of the last.
        animator.AddClip(Slide("slide", 0, 8, wrap)).speed = speed;
        animator.Play();
        world->Step(.5f);
        // Playing a clip that already runs must not restart it. The two steps then add up to 1.25
        // seconds: Loop wraps to .25 and x = 2, PingPong turns back to .75 and x = 6, and half
        // speed reaches .625 and x = 5.
        animator.Play();
        world->Step(.75f);
        EXPECT_NEAR(X(), x, 1e-4);
        EXPECT_EQ(animator.IsPlaying("slide"), playing);
    }
}

TEST_F(AnimatorTest, EventsFireInOrderEvenWhenAFrameJumpsOverThem) {
    std::string heard;
    animator.Answer("Mark", [&](const std::string& text) { heard += text; });
    struct Case {
        WrapMode wrap;
        float speed;
        const char* expected;
    };
    for (auto [wrap, speed, expected] :
         {Case{WrapMode::Once, 1, "abc"}, Case{WrapMode::Once, -1, "cba"}, Case{WrapMode::ClampForever, 1, "abc"},
          Case{WrapMode::Loop, 1, "abacbac"}, Case{WrapMode::PingPong, 1, "abcba"}}) {
        heard.clear();
        const AnimationClip clip("marks", {}, {{0, "Mark", "a"}, {.5f, "Mark", "b"}, {1, "Mark", "c"}}, wrap);
        animator.AddClip(clip).speed = speed;
        animator.Play();
        // The clip time after the steps is .5, .5, 2 and 2.25 seconds at speed 1. The step of 0
        // must not fire b a second time, and the step of 1.5 has to collect all it passes:
        // PingPong meets c at 1, b at 1.5 and a at 2.
        for (const float seconds : {.5f, 0.f, 1.5f, .25f}) world->Step(seconds);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(AnimatorTest, AClipsLastEventCanPlayItAgain) {
    AnimationClip clip = Slide("slide", 0, 8);
    clip.events = {{1, "Again"}};
    animator.AddClip(clip);
    animator.Answer("Again", [&] { animator.Play(); });
    animator.Play();
    // The step overruns the end by two seconds, but the replay begun by the event starts at 0 and
    // gets none of that time. Reaching the end must not stop the replay either. The next quarter
    // second therefore gives x = 2.
    world->Step(3);
    world->Step(.25f);
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(AnimatorTest, CrossFadesBlendFromTheClipOrThePoseBefore) {
    animator.AddClip(Slide("low", 2, 2, WrapMode::Loop));
    animator.AddClip(Slide("high", 10, 10, WrapMode::Loop));
    hand.SetLocalPosition({-2, 0, 0});
    // No clip has played yet, so the fade starts from the pose set by hand: a quarter of the way
    // from -2 to 2 is -1.
    animator.CrossFade("low", 1);
    for (const float expected : {-1, 0, 1, 2}) {
        world->Step(.25f);
        EXPECT_FLOAT_EQ(X(), expected);
    }
    // Now the fade starts from low: 2 + (10 - 2) * .25 = 4. The next step brings it to 1.05
    // seconds, past its end, which also ends low.
    animator.CrossFade("high", 1);
    world->Step(.25f);
    EXPECT_FLOAT_EQ(X(), 4);
    world->Step(.8f);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(animator.IsPlaying("low"));
}

TEST_F(AnimatorTest, PlayBlendsInFromAnEarlierClipButNotFromTheUnposedFigure) {
    animator.blendInSeconds = 1;
    animator.AddClip(Slide("low", 2, 2, WrapMode::Loop));
    animator.AddClip(Slide("high", 10, 10, WrapMode::Loop));
    animator.Play("low");
    // With nothing played before, blendInSeconds is ignored and the first pose shows in full.
    world->Step(.25f);
    EXPECT_FLOAT_EQ(X(), 2);
    for (const float expected : {4, 6, 8, 10, 10}) {
        // Calling Play every frame must not restart the blend, or x would stick at 4. The clip
        // being left counts as not playing at once, though it still weighs in the pose.
        animator.Play("high");
        EXPECT_FALSE(animator.IsPlaying("low"));
        world->Step(.25f);
        EXPECT_FLOAT_EQ(X(), expected);
    }
}

TEST_F(AnimatorTest, AHigherLayerCoversOnlyWhatItMoves) {
    AnimationClip body = Slide("body", 2, 2, WrapMode::Loop);
    body.tracks.push_back({"arm", "euler", {{0, {0, 0, 0}}, {1, {0, 0, 360}}}});
    animator.AddClip(body);
    animator.AddClip(Slide("wave", 7, 7)).layer = 1;
    animator.Play("wave");
    // The layers differ, so starting body leaves wave running. Wave wins the hand, while the arm,
    // which wave has no track for, turns by body to 360 * .75 = 270 degrees.
    animator.Play("body");
    world->Step(.75f);
    EXPECT_FLOAT_EQ(X(), 7);
    EXPECT_NEAR(hand.Parent()->LocalEuler().z, 270, .01);
    // This passes the one second that wave lasts, so the hand falls back to body's 2.
    RunFor(.5f);
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(AnimatorTest, AClipPlayedLateInTheFrameShowsAtOnce) {
    struct LateStarter : Component {
        void LateUpdate() override { Object().Get<Animator>()->Play(); }
    };
    // Starting at 5 rather than 0 tells the clip's first pose from a hand that was never moved.
    animator.AddClip(Slide("slide", 5, 8));
    figure.Add<LateStarter>();
    Frames();
    EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(AnimatorTest, PropertiesFollowAPartThatIsExchanged) {
    const MaterialRef shared = Material::Make(Shader::kUnlit);
    animator.AddClip(AnimationClip("fade", {{"hat", "material._Color.a", {{0, 1}, {1, 0}}}}));
    // No hat exists yet, so the track must find its target while the clip is running, and find it
    // again when a new hat takes the old one's place.
    animator.Play();
    for (const float alpha : {.75f, .5f}) {
        auto& hat = hand.AddChild("hat").Add<MeshRenderer>();
        hat.SetMaterial(shared);
        world->Step(.25f);
        // The renderer must get a material of its own to fade, because others may use the shared
        // one, which has to stay white.
        EXPECT_EQ(hat.SharedMaterial()->MainColor(), Color::White.WithAlpha(alpha));
        hat.Object().Destroy();
        // A step of no time lets the destruction take effect without moving the clip on.
        world->Step(0);
    }
    EXPECT_EQ(shared->MainColor(), Color::White);
}

TEST_F(AnimatorTest, HidingStopsItAndShowingStartsTheDefaultClipOver) {
    animator.AddClip(Slide("slide", 0, 8));
    animator.playOnEnable = true;
    std::vector<float> places;
    // Making an active figure active again does not restart the clip, so x goes on from 2 to 4.
    // While hidden the hand keeps its 4, and showing it starts from 0 again, giving 2.
    for (const bool active : {true, true, false, true}) {
        figure.SetActive(active);
        world->Step(.25f);
        places.push_back(X());
    }
    EXPECT_THAT(places, ElementsAre(2, 4, 4, 2));
    EXPECT_FALSE(animator.Play("absent"));
    EXPECT_EQ(Logged("absent"), 1);
}

}  // namespace
}  // namespace lark
