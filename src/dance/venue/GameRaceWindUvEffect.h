// Scrolls the texture of its object's renderer, like wind.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class Material;

// Moves the main texture on by this frame's share of the speed, in widths a second.
void ScrollTexture(Material& material, float speed);

class GameRaceWindUvEffect : public Component {
public:
    bool mIsShouldChangeUv = true;
    float mUvChangeSpeed = 1;

protected:
    void Update() override;
};

}  // namespace lark
