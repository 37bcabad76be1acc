/*
 * Scrolls by moving the panel's object and shifting its clip offset the opposite way, so the
 * contents travel while the window stands still. DragScroll passes a finger's press, drags and
 * release on to the ScrollView. LateUpdate turns the distance dragged into a velocity, and after
 * the release Settle lets it glide, spring back or snap. The clip offset is itself the scroll
 * position and is read back from the panel each time. PanelSpring uses the same shift to reach a
 * fixed target.
 */
#include "engine/ui/ScrollView.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Motion.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace lark {
namespace {

// In units of TouchSlop(). Up to here a touch is still a wobbly tap.
constexpr float kScrollStart = 2.75f;

// In local units and seconds.
constexpr float kWidestEndMargin = 24;
constexpr float kOverstretchThatHalvesTheDrag = 30;
constexpr float kRestingSpeed = 8;
constexpr float kSpeedThatATapOnlyStops = 250;
constexpr float kArrivalDistance = .5f;
constexpr float kVelocityLag = .05f;
// Also sets the length of a glide, which is speed times lag: 1000 units a second run on for 350.
constexpr float kGlideLag = .35f;
constexpr float kBrakeLag = .03f;
constexpr float kSpringBackLag = .09f;
constexpr float kSnapLag = .08f;

// Moves the contents while the window stays in place.
void Shift(SceneObject& object, Vec3 inParent) {
    object.SetLocalPosition(object.LocalPosition() + inParent);
    const Handle<Panel> panel = object.Get<Panel>();
    const Vec2 scale = object.LocalScale();
    // The offset is in local units, so turn and scale are undone; a scale of zero cannot be.
    if (panel && scale.x != 0 && scale.y != 0) {
        panel->clipOffset -= Vec2(glm::conjugate(object.LocalRotation()) * inParent) / scale;
    }
}

}  // namespace

Rect ScrollView::ContentBounds() const { return WidgetBounds(Object()).value_or(Rect{}); }

void ScrollView::MoveRelative(Vec2 localDistance) {
    Shift(Object(), Object().LocalRotation() * (Vec3(localDistance, 0) * Object().LocalScale()));
}

void ScrollView::ResetPosition() {
    StopMoving();
    SetOffset(movement == Movement::Horizontal ? Limits().low : Limits().high);
}

void ScrollView::RestrictWithinBounds(bool instantly) {
    StopMoving();
    mSettling = !instantly;
    const Range limits = Limits();
    if (instantly) SetOffset(std::clamp(Offset(), limits.low, limits.high));
}

void ScrollView::StopMoving() {
    mSettling = false;
    mVelocity = 0;
    mSnapTarget.reset();
}

float ScrollView::Offset() const {
    const Handle<Panel> panel = Object().Get<Panel>();
    return panel ? panel->clipOffset[Axis()] : 0;
}

void ScrollView::SetOffset(float offset) {
    Vec2 distance{0};
    distance[Axis()] = Offset() - offset;
    MoveRelative(distance);
}

// The contents may always rest where they were laid out, and keep at their end the margin that they have at their
// start.
ScrollView::Range ScrollView::Limits() const {
    const Handle<Panel> panel = Object().Get<Panel>();
    const auto contents = WidgetBounds(Object());
    if (!panel || !panel->clip || !contents) return {};
    // The offsets at which the window's edges meet those of the contents. Vertical contents from
    // -500 to 90 in a clip from -100 to 100 give -400 and -10; the start margin of 10 is repeated
    // at the end, so the range is -410 to 0.
    float low = (contents->Min() - panel->clip->Min())[Axis()];
    float high = (contents->Max() - panel->clip->Max())[Axis()];
    if (movement == Movement::Horizontal && high > 0) high += std::clamp(low, 0.f, kWidestEndMargin);
    if (movement == Movement::Vertical && low < 0) low -= std::clamp(-high, 0.f, kWidestEndMargin);
    return {std::min(low, 0.f), std::max(high, 0.f)};
}

void ScrollView::Grab() {
    auto& pointer = Shared<Pointer>();
    // Must come before StopMoving, which clears the velocity. A tap on a fast glide only halts it.
    if (std::abs(mVelocity) > kSpeedThatATapOnlyStops) pointer.CancelClick();
    mFinger = pointer.Current().finger;
    StopMoving();
}

void ScrollView::Drag() {
    auto& pointer = Shared<Pointer>();
    const Touch& touch = pointer.Current();
    if (touch.finger != mFinger) return;

    Vec2 delta = touch.delta;
    if (!mDragging) {
        const Vec2 travel = touch.position - touch.startPosition;
        const float beyond = std::abs(travel[Axis()]) - kScrollStart * TouchSlop();
        if (beyond <= 0) return;
        mDragging = true;
        pointer.CancelClick();
        // Only the travel beyond the threshold counts, so the contents do not jump: with a
        // threshold of 11 pixels, a travel of 15 moves them by 4.
        delta = travel * beyond / std::abs(travel[Axis()]);
    }

    const auto from = ScreenToLocal(Object(), touch.position - delta), to = ScreenToLocal(Object(), touch.position);
    if (!from || !to) return;
    const Range limits = Limits();
    const float offset = Offset();
    float step = (*from - *to)[Axis()];
    const float overstretch = offset + step - std::clamp(offset + step, limits.low, limits.high);
    // Slows outward pulls only. At a high limit of 0, offset 20 and step 10 overstretch by 30,
    // which halves the step to 5; the way back is not slowed.
    if (overstretch * step > 0) step /= 1 + std::abs(overstretch) / kOverstretchThatHalvesTheDrag;
    SetOffset(offset + step);
    mDraggedThisFrame += step;
}

void ScrollView::Release() {
    // Without a finger there is nothing to end, so a release after OnDisable raises no event.
    if (!std::exchange(mFinger, std::nullopt)) return;
    // Also after a mere tap, as Grab may have halted the view out of bounds or between two steps.
    mSettling = true;
    if (std::exchange(mDragging, false)) onDragFinished();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    const float dragged = std::exchange(mDraggedThisFrame, 0);
    if (seconds <= 0) return;
    // A drag that ended within this frame still counts. A finger held still feeds in zeros, so
    // letting go then gives little or no glide.
    if (mDragging || dragged != 0) {
        mVelocity = Lerp(mVelocity, dragged / seconds, Approach(seconds / kVelocityLag));
    } else if (mSettling) {
        Settle(seconds);
    }
}

float ScrollView::Snapped(float offset, Range limits) const {
    const float start = movement == Movement::Horizontal ? limits.low : limits.high;
    // With steps of 80 from a start of 0, -130 is 1.6 steps away and goes to -160. The clamp lets
    // a far end of -410 stand though it is no whole step.
    const float steps = std::round((offset - start) / snap);
    return std::clamp(start + steps * snap, limits.low, limits.high);
}

void ScrollView::Settle(float seconds) {
    const Range limits = Limits();
    const float before = Offset();
    if (snap > 0) {
        // Where the glide would have ended, rounded to a step.
        if (!mSnapTarget) {
            mSnapTarget = Snapped(before + mVelocity * kGlideLag, limits);
            mVelocity = 0;
        }
        const float target = *mSnapTarget;
        const bool arrived = std::abs(target - before) < kArrivalDistance;
        SetOffset(arrived ? target : Lerp(before, target, Approach(seconds / kSnapLag)));
        if (arrived) StopMoving();
        return;
    }
    const float lag = before < limits.low || before > limits.high ? kBrakeLag : kGlideLag;
    const float slowing = Approach(seconds / lag);
    const float offset = before + mVelocity * lag * slowing;
    mVelocity *= 1 - slowing;

    const float rest = std::clamp(offset, limits.low, limits.high);
    // Within bounds the distance is zero, so the speed test alone keeps a glide going.
    const bool arrived = std::abs(mVelocity) < kRestingSpeed && std::abs(offset - rest) < kArrivalDistance;
    SetOffset(arrived ? rest : Lerp(offset, rest, Approach(seconds / kSpringBackLag)));
    if (arrived) StopMoving();
}

void ScrollView::OnDisable() {
    mFinger.reset();
    mDragging = false;
    StopMoving();
}

void DragScroll::OnPress(bool isDown) {
    const int finger = Shared<Pointer>().Current().finger;
    if (isDown) {
        const Handle<ScrollView> view = scrollView ? scrollView : Object().GetInParents<ScrollView>();
        if (!view || !view->IsRunning() || view->mFinger) return;
        mHeld = view;
        view->Grab();
    } else if (mHeld && mHeld->mFinger == finger) {
        // Emptied first, so a handler of onDragFinished that disables this object does not release
        // again.
        std::exchange(mHeld, {})->Release();
    }
}

void DragScroll::OnDrag(Vec2 deltaPixels) {
    if (mHeld) mHeld->Drag();
}

// The release may never come: the cell can be destroyed under the finger.
void DragScroll::OnDisable() {
    if (mHeld) std::exchange(mHeld, {})->Release();
}

PanelSpring& PanelSpring::Begin(SceneObject& panel, Vec3 target, float strength) {
    auto& spring = panel.GetOrAdd<PanelSpring>();
    spring.mTarget = target;
    spring.mStrength = strength;
    spring.SetEnabled(true);
    // Otherwise a glide would move the panel against the spring.
    if (const Handle<ScrollView> view = panel.Get<ScrollView>()) view->StopMoving();
    return spring;
}

void PanelSpring::LateUpdate() {
    const Vec3 way = mTarget - Object().LocalPosition();
    const bool arrived = glm::length(way) < kArrivalDistance || mStrength <= 0;
    Shift(Object(), arrived ? way : way * Approach(Time::UnscaledDelta() * mStrength));
    if (!arrived) return;
    // Before the event, so that a handler can start the next spring.
    SetEnabled(false);
    onFinished();
}

}  // namespace lark
