/*
 * Runs tweens at 60 frames a second and checks values part of the way and at the end. A tween
 * belongs to an object: a new move replaces the running one, and tweens rest or end with their
 * object. Those started without a length last one second, so the expected numbers follow from the
 * frames run.
 */
#include "engine/tween/Tween.h"

#include "engine/ui/WidgetTween.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

class Tweens : public WorldTest {
protected:
    SceneObject& object = CreateObject("Moved");
};

TEST_F(Tweens, ANewMoveReplacesTheOldOneButNotTheScaling) {
    int completed = 0;
    Tween::MoveTo(object, {100, 0, 0}, {.ease = Ease::Linear, .onComplete = [&] { completed += 10; }});
    Tween::ScaleTo(object, Vec3(3));
    RunFor(.5f);
    EXPECT_NEAR(object.Position().x, 50, .01);
    Tween::MoveTo(object, {0, 7, 0}, {.onComplete = [&] { ++completed; }});
    RunFor(1);
    EXPECT_EQ(object.Position(), Vec3(0, 7, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    // 1 and not 11: a replaced tween does not report completion.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::IsRunning(object));
}

TEST_F(Tweens, RestWhilePausedInactiveOrOutOfTimeAndDieWithTheirObject) {
    float value = 0;
    Tween::Value(object, 0, 60, [&](float v) { value = v; }, {.ease = Ease::Linear});
    const std::function<void(bool)> holds[] = {
        [&](bool on) { on ? Tween::Pause(object) : Tween::Resume(object); },
        [&](bool on) { object.SetActive(!on); },
        [](bool on) { Time::SetScale(on ? 0 : 1); },
    };
    for (const auto& hold : holds) {
        hold(true);
        Frames(10);
        hold(false);
        Frames();
    }
    // Ten held frames add nothing, and the one after each hold adds 1, as 60 is covered in 60
    // frames.
    EXPECT_NEAR(value, 3, .01);
    object.Destroy();
    Frames(10);
    // The object lives to the end of the frame it is destroyed in, which gives one last step.
    EXPECT_NEAR(value, 4, .01);
}

TEST_F(Tweens, APathIsFollowedFacingTheTargetAndItsEndMayStartAnother) {
    SceneObject& target = CreateObject("Target");
    target.Add<Component>().Answer("Arrived", [&] { Tween::RotateTo(target, {0, 350, 0}, {.ease = Ease::Linear}); });
    Tween::MoveAlong(object, {{1, 0, 0}, {0, 0, 2}, {-1, 0, 0}},
                     {.ease = Ease::Linear, .lookAt = target, .completeMessage = "Arrived", .completeTarget = target});
    RunFor(.5f);
    EXPECT_LT(glm::distance(object.Position(), {0, 0, 2}), .001);
    EXPECT_NEAR(object.Forward().z, -1, .001);
    RunFor(1);
    EXPECT_EQ(object.Position(), Vec3(-1, 0, 0));
    // The path ends halfway through this second, which leaves time for half of the 10 degrees from
    // 0 down to 350.
    EXPECT_NEAR(target.Euler().y, 355, .01) << "the short way round";
}

TEST_F(Tweens, AWidgetTweenRunsOnUnscaledTimeAndTurnsBackFromWhereItStands) {
    Time::SetScale(0);
    auto& tween = PositionTween::Begin(object, 1, {60, 0, 0});
    tween.ease = Ease::Linear;
    int finished = 0;
    tween.onFinished.Subscribe(&object, [&] { ++finished; });
    Frames(30);
    tween.PlayReverse();
    Frames(10);
    EXPECT_NEAR(object.Position().x, 20, .01);
    Frames(30);
    // It is back at 0 after 20 of these 30 frames, then finishes once and switches itself off.
    EXPECT_EQ(object.Position().x, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.Enabled());

    tween.style = WidgetTween::Style::PingPong;
    tween.PlayForward();
    Frames(75);
    // 60 frames up and 15 back give 45; turning round does not raise onFinished.
    EXPECT_NEAR(object.Position().x, 45, .01);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace lark
