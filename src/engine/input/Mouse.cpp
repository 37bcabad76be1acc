#include "engine/input/Mouse.h"

#include "engine/input/Input.h"
#include "engine/math/Motion.h"
#include "engine/scene/World.h"

namespace lark {
namespace {

constexpr int kLeftButtonFinger = 0;

// In pixels. A pinch starts wide, so that the fingers have far to go before they meet.
constexpr float kDragGap = 60;
constexpr float kPinchGap = 800;
constexpr float kNarrowestGap = 40;
constexpr float kGapPerNotch = 22;

constexpr float kPinchLagSeconds = .06f;
constexpr float kPinchIdleSeconds = .3f;

}  // namespace

Mouse::Mouse() {
    // Input steps first, so that each step here is shown in a frame of its own.
    Shared<Input>();
    World::Current().On(Phase::Input).Subscribe(this, &Mouse::Step);
}

void Mouse::FeedButton(Button button, bool down, Vec2 position) {
    FeedMove(position);
    if (down && mPair == Pair::Pinching) {
        mGapToGo = 0;
        ReleasePair();
    }

    if (button == Button::Right) {
        if (down && !mLeftDown && mPair == Pair::Up) PressPair(Pair::Dragging, kDragGap);
        if (!down && mPair == Pair::Dragging) ReleasePair();
    } else if (down && mPair == Pair::Up) {
        mLeftDown = true;
        Shared<Input>().FeedFingerDown(kLeftButtonFinger, position);
    } else if (!down && std::exchange(mLeftDown, false)) {
        Shared<Input>().FeedFingerUp(kLeftButtonFinger, position);
    }
}

void Mouse::FeedMove(Vec2 position) {
    if (std::exchange(mPosition, position) == position) return;
    if (mLeftDown) Shared<Input>().FeedFingerMove(kLeftButtonFinger, position);
    if (mPair == Pair::Dragging) {
        mPairCenter = position;
        MovePair();
    }
}

void Mouse::FeedWheel(float notches) {
    if (mLeftDown || mPair == Pair::Dragging) return;
    mGapToGo += notches * kGapPerNotch;
    mIdleSeconds = 0;
}

// The wheel comes in jerks; the fingers glide.
void Mouse::Step() {
    if (mPair == Pair::Up && mGapToGo != 0) return PressPair(Pair::Pinching, kPinchGap);
    if (mPair != Pair::Pinching) return;

    if (!std::exchange(mPinchUnderWay, true)) {
        // The move by which a pinch is recognised does not count, so it comes on top.
        mGap += std::copysign(2 * TouchSlop(), mGapToGo);
        return MovePair();
    }

    const float step = mGapToGo * Approach(Time::UnscaledDelta() / kPinchLagSeconds);
    mGapToGo -= step;
    mGap = std::max(mGap + step, kNarrowestGap);
    MovePair();

    mIdleSeconds += Time::UnscaledDelta();
    if (mIdleSeconds > kPinchIdleSeconds) mGapToGo = 0;
    if (mIdleSeconds > kPinchIdleSeconds || mGap == kNarrowestGap) ReleasePair();
}

void Mouse::PressPair(Pair use, float gap) {
    mPair = use;
    mPairCenter = mPosition;
    mGap = gap;
    mPinchUnderWay = false;
    Shared<Input>().FeedFingerDown(kFirstGestureOnlyFinger, mPairCenter - Vec2(mGap / 2, 0));
    Shared<Input>().FeedFingerDown(kFirstGestureOnlyFinger + 1, mPairCenter + Vec2(mGap / 2, 0));
}

void Mouse::MovePair() {
    Shared<Input>().FeedFingerMove(kFirstGestureOnlyFinger, mPairCenter - Vec2(mGap / 2, 0));
    Shared<Input>().FeedFingerMove(kFirstGestureOnlyFinger + 1, mPairCenter + Vec2(mGap / 2, 0));
}

void Mouse::ReleasePair() {
    mPair = Pair::Up;
    Shared<Input>().FeedFingerUp(kFirstGestureOnlyFinger, mPairCenter - Vec2(mGap / 2, 0));
    Shared<Input>().FeedFingerUp(kFirstGestureOnlyFinger + 1, mPairCenter + Vec2(mGap / 2, 0));
}

}  // namespace lark
