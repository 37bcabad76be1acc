// The pieces of the campaign's demonstration: a marker for its scene, and a turning cube.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class NativeCampaignDemoScene : public Component {};

class NativeCampaignDemoSceneCubeRotator : public Component {
public:
    float speed = 2;  // degrees a second

protected:
    void Update() override { Object().Rotate({0, speed * Time::Delta(), 0}); }
};

}  // namespace lark
