// Aims the shower on its object at a target, while it is enabled.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class NozzleLookAt : public Component {
public:
    Handle<SceneObject> target;

protected:
    void Update() override {
        if (target) Object().LookAt(target->Position());
    }
};

}  // namespace lark
