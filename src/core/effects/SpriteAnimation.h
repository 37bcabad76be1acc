// Loops pictures on its object's texture widget at a fixed rate, from the start frame each time it is enabled.
#pragma once

#include "engine/ui/TextureWidget.h"

namespace lark {

class SpriteAnimation : public Component {
public:
    std::vector<TextureRef> m_Sprites;
    float timeDuration = .1f;  // of each picture
    int StartFarme = 0;

protected:
    void OnEnable() override { mLoop = Start(Loop()); }
    void OnDisable() override { mLoop.Stop(); }

private:
    Routine Loop();

    RoutineHandle mLoop;
};

}  // namespace lark
