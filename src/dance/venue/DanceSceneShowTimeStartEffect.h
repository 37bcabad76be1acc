// Marks the banner that announces a show time. The dance scene plays the effects itself.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class DanceSceneShowTimeStartEffect : public Component {
public:
    void PlayEffects() {}
};

}  // namespace lark
