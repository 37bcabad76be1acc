// The billboard. While it is enabled the house ads' images come to it, and it blends each over the one before.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace lark {

class ZimoAdFadeDisplay : public Component {
public:
    static constexpr const char* kShader = "CUSTOM/Unlit/Texture (2 Layer)";

    MaterialRef adMaterial;  // none: that of the object's renderer or widget

    // The routine may outlive the billboard.
    Routine DisplayImage(TextureRef pNewTexture) const;

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lark
