// Takes the sign on its object away after a while.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class PimpleUiSignAutoDestory : public Component {
public:
    float continueTime = 1.5f;
    float startTime = 0;

protected:
    void OnFirstFrame() override { startTime = Time::Now(); }
    void Update() override {
        if (Time::Now() - startTime >= continueTime) Object().Destroy();
    }
};

}  // namespace lark
