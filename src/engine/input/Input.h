// Fingers and keys, frame by frame. Shared. The window, or a script, feeds it; it shows that in the next frame.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace lark {

enum class Key { Back, A, Space };
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// Positions are pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 startPosition{0};
};

class Input : public Tracked {
public:
    const std::vector<Touch>& Touches() const;
    // Where the first finger is, or last was.
    Vec2 PointerPosition() const;

    bool IsHeld(Key key) const;
    bool WentDown(Key key) const;
    bool WentUp(Key key) const;

    // A press and its release within one frame are shown in two, so neither is lost.
    void FeedFingerDown(int finger, Vec2 position);
    void FeedFingerMove(int finger, Vec2 position);
    void FeedFingerUp(int finger, Vec2 position);
    void FeedKey(Key key, bool down);
    void CancelTouches();
};

}  // namespace lark
