// Whirls its object round the world's vertical axis and drives a trail in fine steps.
#pragma once

#include "engine/particles/Trail.h"

namespace lark {

class GameObjectTrailController : public Component {
public:
    Handle<Trail> targetTrail;  // none: the one on this object, which is then started
    float roatateSpeed = 5;     // degrees a frame

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    float mTempTime = 0;
};

}  // namespace lark
