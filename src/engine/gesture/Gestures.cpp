/*
 * Turns each frame's touches into taps, long presses, drags, pinches, swipes and single-finger
 * events. The manager's Step passes the touches to its running recognizers. A GestureRecognizer
 * claims a group of fingers in TryToBegin, tracks it in Follow, and tells its subclass through
 * OnGroupBegin, OnGroupStep and OnGroupEnd. The subclasses judge the group by its middle point,
 * the gap between fingers and the time gone by. The finger detectors form no groups and report on
 * each finger by itself.
 */
#include "engine/gesture/Gestures.h"

#include "engine/math/Motion.h"
#include "engine/scene/World.h"

namespace lark {
namespace {

// Distances, in units of TouchSlop(). A small child's tap wobbles further than it takes to begin a drag.
constexpr float kTapReach = 2.5f;
constexpr float kPinchStart = 1.5f;
constexpr float kShortestSwipe = 6;
constexpr float kSlowestSwipe = 45;  // a second

constexpr float kLongPressSeconds = 1;
constexpr float kVelocityLagSeconds = .06f;

// Gives a direction only within about 35 degrees of an axis. A move of (10, 6) is Right, as 6 is
// at most 7, while (10, 8) is too slanted and gives None.
SwipeDirection DirectionOf(Vec2 move) {
    constexpr float kSteepestSlope = .7f;
    const Vec2 extent = glm::abs(move);
    if (extent.y <= extent.x * kSteepestSlope) return move.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    if (extent.x <= extent.y * kSteepestSlope) return move.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    return SwipeDirection::None;
}

// Needs at least one finger, which TryToBegin and Follow both make sure of before they call it.
Vec2 MiddleOf(const std::vector<Touch>& fingers) {
    Vec2 sum{0};
    for (const Touch& touch : fingers) sum += touch.position;
    return sum / float(fingers.size());
}

// Only the first two fingers count, and a single finger has a gap of 0.
float GapOf(const std::vector<Touch>& fingers) {
    return fingers.size() < 2 ? 0 : glm::distance(fingers[0].position, fingers[1].position);
}

}  // namespace

void GestureManager::OnEnable() { World::Current().On(Phase::Gestures).Subscribe(this, &GestureManager::Step); }

void GestureManager::OnDisable() { World::Current().On(Phase::Gestures).Unsubscribe(this); }

void GestureManager::Step() {
    const std::vector<Touch>& touches = Shared<Input>().Touches();
    if (touches.empty()) return;
    for (const auto& recognizer : Object().GetAll<GestureRecognizer>()) {
        if (recognizer->IsRunning()) World::Current().Guard([&] { recognizer->Step(touches); });
    }
}

void GestureRecognizer::Step(const std::vector<Touch>& touches) {
    // Following comes first, so that when a group ends, a finger that lands in the same frame can
    // begin the next one.
    if (!mFingers.empty()) Follow(touches);
    if (mFingers.empty()) TryToBegin(touches);
}

void GestureRecognizer::TryToBegin(const std::vector<Touch>& touches) {
    std::vector<Touch> down = touches;
    // Touches meant for gestures only are left to recognizers of two or more fingers.
    std::erase_if(down, [&](const Touch& t) { return !t.IsDown() || (t.IsGestureOnly() && requiredFingerCount < 2); });
    const int spare = int(down.size()) - std::max(requiredFingerCount, 1);
    // With two fingers required and three down, spare is 1: an exclusive recognizer declines,
    // another takes the last two. The last finger must have landed this very frame, so fingers
    // left over from an ended group do not form a new one by themselves.
    if (spare < 0 || (exclusive && spare > 0) || down.back().phase != TouchPhase::Began) return;

    down.erase(down.begin(), down.begin() + spare);
    for (const Touch& touch : down) mFingers.push_back(touch.finger);
    mGroup = {};
    mGroup.position = mGroup.startPosition = MiddleOf(down);
    mGroup.gap = mGroup.startGap = GapOf(down);
    OnGroupBegin(mGroup);
}

void GestureRecognizer::Follow(const std::vector<Touch>& touches) {
    std::vector<Touch> own = touches;
    std::erase_if(own, [&](const Touch& touch) { return std::ranges::count(mFingers, touch.finger) == 0; });
    // For an exclusive recognizer, one more finger anywhere ends the group, even though its own
    // fingers are still down.
    const bool crowded = exclusive && std::ranges::count_if(touches, &Touch::IsDown) > std::ssize(mFingers);
    // A group breaks when a finger is missing, is cancelled, or begins anew, which means that its
    // number now stands for another touch.
    const bool broken = crowded || own.size() < mFingers.size() ||
                        std::ranges::count(own, TouchPhase::Cancelled, &Touch::phase) > 0 ||
                        std::ranges::count(own, TouchPhase::Began, &Touch::phase) > 0;
    // One finger going up is enough to end the whole group.
    const bool lifted = !broken && !std::ranges::all_of(own, &Touch::IsDown);
    // Cleared before the handlers run, so the group is finished even if one of them throws.
    if (broken || lifted) mFingers.clear();

    if (!broken) {
        // The delta has to be taken before the position is overwritten.
        mGroup.delta = MiddleOf(own) - mGroup.position;
        mGroup.position = MiddleOf(own);
        mGroup.gap = GapOf(own);
        mGroup.elapsed += Time::UnscaledDelta();
        // The frame of the lift still counts as a step, so the last movement is known when
        // OnGroupEnd comes. A broken group skips this and ends with the values of the frame
        // before.
        OnGroupStep(mGroup);
    }
    if (broken || lifted) OnGroupEnd(mGroup, lifted);
}

// Once strayed, the group stays so, and coming back to the start does not make it a tap again.
void TapRecognizer::OnGroupStep(const Group& group) { mStrayed |= glm::length(group.Move()) > kTapReach * TouchSlop(); }

void TapRecognizer::OnGroupEnd(const Group& group, bool lifted) {
    // Time plays no part, so a long hold that stays in place is also a tap.
    if (lifted && !mStrayed) onGesture({group});
}

void LongPressRecognizer::OnGroupStep(const Group& group) {
    mOver |= glm::length(group.Move()) > kTapReach * TouchSlop();
    // One flag covers both a finger that strayed and a press already reported, so the event comes
    // at most once. The time is tested first because the exchange sets the flag.
    if (group.elapsed >= kLongPressSeconds && !std::exchange(mOver, true)) onGesture({group});
}

void DragRecognizer::OnGroupStep(const Group& group) {
    if (mStarted) return onGesture({group, GesturePhase::Updated, group.delta, group.Move()});

    // Fingers that part or close more than they travel are pinching.
    mStarted = glm::length(group.Move()) > std::max(TouchSlop(), std::abs(group.gap - group.startGap));
    // The first delta is the whole move so far, so that the deltas add up to the total. With a
    // slop of 10 and steps of 3, 4 and 5, the drag starts at the third step with 12.
    if (mStarted) onGesture({group, GesturePhase::Started, group.Move(), group.Move()});
}

// A drag that has started gets its Ended whether the fingers lifted or the group broke.
void DragRecognizer::OnGroupEnd(const Group& group, bool lifted) {
    if (mStarted) onGesture({group, GesturePhase::Ended, {}, group.Move()});
}

void PinchRecognizer::OnGroupStep(const Group& group) {
    // Kept up to date before the pinch starts too, so the first Updated reports one frame's change
    // only.
    const float lastGap = std::exchange(mLastGap, group.gap);
    if (mStarted) return onGesture({group, GesturePhase::Updated, group.gap, group.gap - lastGap});

    const float change = group.gap - group.startGap;
    // The counterpart of the drag's test: the gap must change by more than the middle travels.
    // With a slop of 10, fingers that part by 30 while their middle moves 5 are pinching, not
    // dragging.
    mStarted = std::abs(change) > std::max(kPinchStart * TouchSlop(), glm::length(group.Move()));
    if (mStarted) onGesture({group, GesturePhase::Started, group.gap, change});
}

void PinchRecognizer::OnGroupEnd(const Group& group, bool lifted) {
    // The change is 0 because earlier events have already reported all of it.
    if (mStarted) onGesture({group, GesturePhase::Ended, group.gap, 0});
}

void SwipeRecognizer::OnGroupStep(const Group& group) {
    const float seconds = Time::UnscaledDelta();
    // The speed is smoothed over several frames, so that one uneven frame does not decide a swipe.
    // A frame of no length is skipped, as it would divide by zero.
    if (seconds > 0) mVelocity = Lerp(mVelocity, group.delta / seconds, Approach(seconds / kVelocityLagSeconds));
}

void SwipeRecognizer::OnGroupEnd(const Group& group, bool lifted) {
    const Vec2 move = group.Move();
    // Short moves leave here, before normalize, which cannot give a direction to a move of length
    // zero.
    if (!lifted || glm::length(move) < kShortestSwipe * TouchSlop()) return;
    // Only speed along the whole move counts. A finger that went right but is heading back left
    // when it lifts has a negative velocity and makes no swipe.
    const float velocity = glm::dot(mVelocity, glm::normalize(move));
    // A slanted swipe is still reported, with the direction None.
    if (velocity >= kSlowestSwipe * TouchSlop()) onGesture({group, move, velocity, DirectionOf(move)});
}

void FingerDetector::Step(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (touch.IsGestureOnly()) continue;
        // A finger that has just landed starts from 0, whatever an earlier touch of the same
        // number may have left.
        const float held = touch.phase == TouchPhase::Began ? 0 : mHeldSeconds[touch.finger] + Time::UnscaledDelta();
        mHeldSeconds[touch.finger] = held;
        // Forgotten before the handler is called; the event carries its own copy of the time.
        if (!touch.IsDown()) mHeldSeconds.erase(touch.finger);
        OnFinger(touch, {touch.finger, touch.position, held});
    }
}

void FingerDownDetector::OnFinger(const Touch& touch, const FingerEvent& event) {
    if (touch.phase == TouchPhase::Began) onFinger(event);
}

void FingerUpDetector::OnFinger(const Touch& touch, const FingerEvent& event) {
    if (!touch.IsDown()) onFinger(event);
}

void FingerMotionDetector::OnFinger(const Touch& touch, const FingerEvent& event) {
    // Resting frames go to onStationary, so onFinger hears only of landing, movement and the end.
    // A cancelled finger ends like a lifted one.
    switch (touch.phase) {
        case TouchPhase::Began: return onFinger({event, GesturePhase::Started});
        case TouchPhase::Moved: return onFinger({event, GesturePhase::Updated, touch.delta});
        case TouchPhase::Stationary: return onStationary({event, GesturePhase::Updated});
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: return onFinger({event, GesturePhase::Ended, touch.delta});
    }
}

}  // namespace lark
