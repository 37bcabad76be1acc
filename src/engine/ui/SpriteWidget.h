// Shows one sprite of an atlas. A name that the atlas lacks is reported as missing.
#pragma once

#include "engine/ui/Atlas.h"
#include "engine/ui/Widget.h"

namespace lark {

class SpriteWidget : public Widget {
public:
    // A filled bar keeps its borders as a sliced sprite does. Radial runs clockwise from the top.
    enum class Mode { Simple, Sliced, FilledHorizontal, FilledVertical, FilledRadial };

    AtlasRef atlas;
    std::string spriteName;
    Mode mode = Mode::Simple;
    float fillAmount = 1;
    bool invertFill = false;
    bool flipX = false, flipY = false;

    const AtlasSprite* Sprite() const;
    // A sliced sprite keeps its size.
    void MakePixelPerfect() override;

    // "fillAmount"
    PropertySetter FindProperty(std::string_view name) override;
    void Draw(QuadWriter& quads) override;

protected:
    // A wrong name is reported in frames that are not drawn too.
    void LateUpdate() override { Sprite(); }

private:
    mutable size_t mSpriteIndex = 0;  // where the sprite was last found
};

}  // namespace lark
