// Turns a mouse into fingers: the left button is one, the right button two side by side, and the wheel a pinch.
// Shared; the window feeds it, in pixels from the bottom left.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace lark {

class Mouse : public Tracked {
public:
    enum class Button { Left, Right };

    Mouse();

    void FeedButton(Button button, bool down, Vec2 position);
    void FeedMove(Vec2 position);
    void FeedWheel(float notches);

private:
    enum class Pair { Up, Dragging, Pinching };

    void Step();
    void PressPair(Pair use, float gap);
    void MovePair();
    void ReleasePair();

    Vec2 mPosition{0};
    bool mLeftDown = false;

    Pair mPair = Pair::Up;
    Vec2 mPairCenter{0};
    float mGap = 0;
    float mGapToGo = 0;  // what the wheel has asked for and the fingers have yet to do
    bool mPinchUnderWay = false;
    float mIdleSeconds = 0;
};

}  // namespace lark
