// Destroys the effect on its object when its time is up.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class Face_Effect_Manager : public Component {
public:
    float LifeTime = 1;

protected:
    void Update() override {
        mLived += Time::Delta();
        if (LifeTime <= mLived) Object().Destroy();
    }

private:
    float mLived = 0;
};

}  // namespace lark
