// Fingers and keys, frame by frame. Shared. The window, or a script, feeds it; it shows that in the next frame.
#pragma once

#include <bitset>
#include <deque>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace lark {

enum class Key { Back, A, Space };
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// Fingers from this number on stand for a mouse's wheel or right button. They make two-finger gestures and nothing
// else.
inline constexpr int kFirstGestureOnlyFinger = 1 << 20;

// How far a finger may stray, in pixels, and still count as resting. It grows with the screen.
float TouchSlop();

// Positions are pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 startPosition{0};

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
    bool IsGestureOnly() const { return finger >= kFirstGestureOnlyFinger; }
};

class Input : public Tracked {
public:
    Input();

    const std::vector<Touch>& Touches() const { return mTouches; }
    // Where the first finger is, or last was.
    Vec2 PointerPosition() const { return mPointerPosition; }

    bool IsHeld(Key key) const { return mHeld[size_t(key)]; }
    bool WentDown(Key key) const { return IsHeld(key) && mChanged[size_t(key)]; }
    bool WentUp(Key key) const { return !IsHeld(key) && mChanged[size_t(key)]; }
    // Hides this frame's change of the key from whoever asks later.
    void Swallow(Key key) { mChanged.reset(size_t(key)); }

    // A press and its release within one frame are shown in two, so neither is lost.
    void FeedFingerDown(int finger, Vec2 position);
    void FeedFingerMove(int finger, Vec2 position);
    void FeedFingerUp(int finger, Vec2 position);
    void FeedKey(Key key, bool down);
    void CancelTouches();

private:
    struct Fed {
        enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Cancel };

        Kind kind;
        int id = 0;  // of the finger or the key
        Vec2 position{0};
    };

    void Step();
    // These answer false when the change has to wait for the next frame.
    bool Show(const Fed& fed);
    bool ShowFinger(const Fed& fed);
    bool ShowKey(const Fed& fed);

    std::deque<Fed> mQueue;
    std::vector<Touch> mTouches;
    Vec2 mPointerPosition{0};
    std::bitset<32> mHeld, mChanged;
};

}  // namespace lark
