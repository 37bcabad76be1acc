// Plays the sounds that a clip's "playAniSound" events name, on its object's audio source.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class GameUIAnimationScound : public Component {
public:
    void playAniSound(const std::string& audioName);
    void clean();

protected:
    void OnCreate() override;
};

}  // namespace lark
