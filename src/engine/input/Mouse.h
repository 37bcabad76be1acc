// Turns a mouse into fingers: the left button is one, the right button two side by side, and the wheel a pinch.
// Shared; the window feeds it, in pixels from the bottom left.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace lark {

class Mouse : public Tracked {
public:
    enum class Button { Left, Right };

    void FeedButton(Button button, bool down, Vec2 position);
    void FeedMove(Vec2 position);
    void FeedWheel(float notches);
};

}  // namespace lark
