// Turns its object about the vertical as it moves across the screen, so that it keeps facing the viewer.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class AutoYaw : public Component {
public:
    float degreesAtEdge = 20;

protected:
    void LateUpdate() override;
};

}  // namespace lark
