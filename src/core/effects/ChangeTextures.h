// Cycles a texture of its object's material, starting with the second.
#pragma once

#include "engine/render/Renderer.h"

namespace lark {

class ChangeTextures : public Component {
public:
    std::vector<TextureRef> mTextures;
    float mPauseTime = 0, mDelayTime = 0;  // before and after each change
    std::string mTextureName = "_MainTex";

protected:
    void OnEnable() override { mCycle = Start(Cycle()); }
    void OnDisable() override { mCycle.Stop(); }

private:
    Routine Cycle();

    RoutineHandle mCycle;
    size_t mIndex = 0;
};

}  // namespace lark
