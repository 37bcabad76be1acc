// Shows a texture, or part of one. Without a texture or a material it shows nothing.
#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Widget.h"

namespace lark {

class TextureWidget : public Widget {
public:
    TextureRef texture;
    MaterialRef material;  // none: plain blending
    Rect uvRect{0, 0, 1, 1};

    void MakePixelPerfect() override;
    void Draw(QuadWriter& quads) override;
};

}  // namespace lark
