// Touches for a test's world, a frame at a time. Positions are pixels from the bottom left.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace lark {

class Finger {
public:
    // Presses.
    explicit Finger(Vec2 position, int number = 0) : mNumber(number), mPosition(position) {
        Shared<Input>().FeedFingerDown(number, position);
        Step();
    }

    Finger& MoveBy(Vec2 distance, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            mPosition += distance / float(frames);
            Shared<Input>().FeedFingerMove(mNumber, mPosition);
            Step();
        }
        return *this;
    }

    Finger& Rest(int frames) { return MoveBy({0, 0}, frames); }

    void Lift() const {
        Shared<Input>().FeedFingerUp(mNumber, mPosition);
        Step();
    }

private:
    static void Step() { World::Current().Step(1.f / 60); }

    int mNumber;
    Vec2 mPosition;
};

}  // namespace lark
