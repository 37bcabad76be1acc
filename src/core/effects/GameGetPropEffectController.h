// Blends a prop's colour, scale and rotation when asked, and can cycle its colour by itself.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lark {

class GameGetPropEffectController : public Component {
public:
    Handle<SceneObject> targetGameObject;  // none: this object

    bool ColorChangeFunction = false, ColorAutoChange = false;
    WrapMode changeWrapMode = WrapMode::Default;
    float ColorChangeDuration = 1;
    Color fromColor, toColor;
    // For the automatic change: stretch k blends colour k into colour k + 1.
    std::vector<float> mColorDuration;
    std::vector<Color> mColor;

    bool ScaleChangeFunction = false;
    float ScaleChangeDuration = 1;
    Vec3 fromScale{1}, toScale{1};

    bool EularChangeFunction = false;
    float EularChangeDuration = 1;
    Vec3 fromEurlarAngle{0}, toEurlarAngle{0};

    void PlayEffct(bool isForward);

protected:
    void OnFirstFrame() override;

private:
    // Empty, and logged, when the material has no colour to change.
    std::string GetColorPropertyNameId() const;
    Routine ChangeColor();
    Routine AutoChangeColor();
    void TakeStretch(size_t index);

    Handle<SceneObject> mTargetTrans;
    MaterialRef mTargetMaterial;
};

}  // namespace lark
