/*
 * Moves a progress between 0 and 1 in unscaled time, eases it and hands it to Show, with which
 * each kind of tween writes its property. The Begin functions go through Restart, which reuses the
 * object's tween of that kind. Given a duration it starts from the present value, so a tween begun
 * midway through another takes over without a jump.
 */
#include "engine/ui/WidgetTween.h"

#include "engine/math/Motion.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace lark {
namespace {

// A panel's alpha comes before that of a widget on the same object.
float* AlphaOf(const SceneObject& object) {
    if (const Handle<Panel> panel = object.Get<Panel>()) return &panel->alpha;
    if (const Handle<Widget> widget = object.Get<Widget>()) return &widget->color.a;
    return nullptr;
}

}  // namespace

void WidgetTween::PlayForward() {
    // Progress is kept, so turning round midway goes on from there.
    mDirection = 1;
    SetEnabled(true);
}

void WidgetTween::PlayReverse() {
    mDirection = -1;
    SetEnabled(true);
}

void WidgetTween::ResetToBeginning() {
    mProgress = mWaited = 0;
    mDirection = 1;
    Show(0);
}

void WidgetTween::LateUpdate() {
    // Only ResetToBeginning clears this, so a later PlayReverse does not wait again.
    mWaited += Time::UnscaledDelta();
    if (mWaited >= delay) mProgress += mDirection * (duration > 0 ? Time::UnscaledDelta() / duration : 1);

    const bool atEnd = mDirection > 0 ? mProgress >= 1 : mProgress <= 0;
    if (atEnd && style == Style::Loop) mProgress = Repeat(mProgress, 1);
    if (atEnd && style == Style::PingPong) {
        // Reflects the overshoot: 1.1 turns into .9, and -.1 into .1.
        mProgress = mDirection > 0 ? 2 - mProgress : -mProgress;
        mDirection = -mDirection;
    }
    mProgress = Clamp01(mProgress);
    Show(Eased(ease, mProgress));

    if (atEnd && style == Style::Once) {
        // Before the event, so that a handler can begin the tween again.
        SetEnabled(false);
        onFinished();
    }
}

template <class T, class Value>
T& WidgetTween::Restart(SceneObject& object, float duration, Value from, Value to) {
    T& tween = object.GetOrAdd<T>();
    // Without a duration ResetToBeginning shows the end at once; onFinished still waits for
    // LateUpdate.
    tween.from = duration > 0 ? from : to;
    tween.to = to;
    tween.duration = duration;
    tween.style = Style::Once;
    tween.ResetToBeginning();
    tween.PlayForward();
    return tween;
}

PositionTween& PositionTween::Begin(SceneObject& object, float duration, Vec3 to) {
    return Restart<PositionTween>(object, duration, object.LocalPosition(), to);
}

void PositionTween::Show(float amount) { Object().SetLocalPosition(glm::mix(from, to, amount)); }

ScaleTween& ScaleTween::Begin(SceneObject& object, float duration, Vec3 to) {
    return Restart<ScaleTween>(object, duration, object.LocalScale(), to);
}

void ScaleTween::Show(float amount) { Object().SetLocalScale(glm::mix(from, to, amount)); }

RotationTween& RotationTween::Begin(SceneObject& object, float duration, Vec3 to) {
    // From 350 to 10 degrees the turn is 20, so it starts at -10 and does not go the long way
    // round.
    return Restart<RotationTween>(object, duration, to - ShortestTurn(object.LocalEuler(), to), to);
}

void RotationTween::Show(float amount) { Object().SetLocalEuler(glm::mix(from, to, amount)); }

AlphaTween& AlphaTween::Begin(SceneObject& object, float duration, float to) {
    const float* alpha = AlphaOf(object);
    return Restart<AlphaTween>(object, duration, alpha ? *alpha : to, to);
}

void AlphaTween::Show(float amount) {
    if (float* alpha = AlphaOf(Object())) *alpha = Lerp(from, to, amount);
}

ColorTween& ColorTween::Begin(SceneObject& object, float duration, Color to) {
    const Handle<Widget> widget = object.Get<Widget>();
    return Restart<ColorTween>(object, duration, widget ? widget->color : to, to);
}

void ColorTween::Show(float amount) {
    if (const Handle<Widget> widget = Object().Get<Widget>()) widget->color = Lerp(from, to, amount);
}

}  // namespace lark
