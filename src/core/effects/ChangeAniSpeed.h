// Sets the speed of its object's default clip.
#pragma once

#include "engine/anim/Animator.h"

namespace lark {

class ChangeAniSpeed : public Component {
public:
    float mSpeed = 1;

protected:
    void OnFirstFrame() override {
        const auto animator = Object().Get<Animator>();
        if (AnimationState* clip = animator->State(animator->defaultClip)) clip->speed = mSpeed;
    }
};

}  // namespace lark
