// Scrolls the main texture of its object's material a number of times, rests, and starts again.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class ChangeUV : public Component {
public:
    enum class Direction { Up, Down, Left, Right };

    bool mIsShouldChangeUv = true;
    int mUVNumber = 1;  // passes
    float mUVTime = 1;  // for all of them
    float mUVPauseTime = 0;
    Direction mDirection = Direction::Up;

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    float mSpeed = 0;
    int mCurNumber = 0;
    float mRestsUntil = 0;
};

}  // namespace lark
