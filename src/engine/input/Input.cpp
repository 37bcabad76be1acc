/*
 * Queues what it is fed and, once a frame, shows as much of it as one frame can hold. Step drops
 * the fingers that ended in the last frame, puts the others at rest and then applies changes from
 * the front of the queue. The first change that answers false stays there with all that came after
 * it, so the order is kept.
 */
#include "engine/input/Input.h"

#include "engine/scene/World.h"
#include "engine/system/Application.h"

namespace lark {

float TouchSlop() {
    constexpr float kShareOfScreenHeight = 8.f / 768;
    return kShareOfScreenHeight * float(Shared<Application>().screenHeight);
}

Input::Input() { World::Current().On(Phase::Input).Subscribe(this, &Input::Step); }

void Input::FeedFingerDown(int finger, Vec2 position) { mQueue.push_back({Fed::Kind::FingerDown, finger, position}); }
void Input::FeedFingerMove(int finger, Vec2 position) { mQueue.push_back({Fed::Kind::FingerMove, finger, position}); }
void Input::FeedFingerUp(int finger, Vec2 position) { mQueue.push_back({Fed::Kind::FingerUp, finger, position}); }
void Input::FeedKey(Key key, bool down) { mQueue.push_back({down ? Fed::Kind::KeyDown : Fed::Kind::KeyUp, int(key)}); }
void Input::CancelTouches() { mQueue.push_back({Fed::Kind::Cancel}); }

void Input::Step() {
    mChanged.reset();
    std::erase_if(mTouches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : mTouches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    while (!mQueue.empty() && Show(mQueue.front())) mQueue.pop_front();

    const auto first = std::ranges::find_if_not(mTouches, &Touch::IsGestureOnly);
    if (first != mTouches.end()) mPointerPosition = first->position;
}

bool Input::Show(const Fed& fed) {
    if (fed.kind == Fed::Kind::KeyDown || fed.kind == Fed::Kind::KeyUp) return ShowKey(fed);
    if (fed.kind != Fed::Kind::Cancel) return ShowFinger(fed);

    // A finger pressed in this frame has to be seen as Began first, so the cancel waits and then
    // takes all fingers together.
    if (std::ranges::count(mTouches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : mTouches) {
        if (touch.IsDown()) touch.phase = TouchPhase::Cancelled;
    }
    return true;
}

bool Input::ShowFinger(const Fed& fed) {
    const auto touch = std::ranges::find(mTouches, fed.id, &Touch::finger);
    const bool pressed = fed.kind == Fed::Kind::FingerDown;
    if (touch == mTouches.end()) {
        if (pressed) mTouches.push_back({.finger = fed.id, .position = fed.position, .startPosition = fed.position});
        return true;
    }
    if (touch->phase == TouchPhase::Began) return false;
    // Lifted in this frame, the finger stays listed until the next Step. A new press waits for
    // that; a stray move or release is dropped.
    if (!touch->IsDown()) return !pressed;
    if (pressed) {
        // The release of its earlier press was lost.
        touch->phase = TouchPhase::Cancelled;
        // The press stays queued and begins a new touch in the next frame, once the cancelled one
        // is gone.
        return false;
    }

    if (fed.position != touch->position) touch->phase = TouchPhase::Moved;
    if (fed.kind == Fed::Kind::FingerUp) touch->phase = TouchPhase::Ended;
    // Moves within one frame add up, and so does the last stretch to the point of release.
    touch->delta += fed.position - touch->position;
    touch->position = fed.position;
    return true;
}

bool Input::ShowKey(const Fed& fed) {
    const bool down = fed.kind == Fed::Kind::KeyDown;
    if (mHeld[fed.id] == down) return true;
    // A second change in one frame would hide the first from WentDown and WentUp.
    if (mChanged[fed.id]) return false;
    mHeld[fed.id] = down;
    mChanged[fed.id] = true;
    return true;
}

}  // namespace lark
