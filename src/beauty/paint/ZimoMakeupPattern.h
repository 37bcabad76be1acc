// Where paint takes its colour from, and by its alpha how dense it can get. Whoever makes it shares it with a paint
// kit.
#pragma once

#include "engine/render/Texture.h"

namespace lark {

class ZimoMakeupPattern {
public:
    // What it is stretched over: the whole painted texture, or each stamp.
    enum class FillMode { CanvasArea, BrushArea };

    ZimoMakeupPattern(const TextureRef& texture, FillMode fillMode) : mFillMode(fillMode) { SetPatternMask(texture); }

    // Without a texture it is one white texel.
    void SetPatternMask(const TextureRef& texture) {
        mImage = texture && !texture->Pixels().Empty() ? texture->Pixels() : Image(1, 1, {255, 255, 255, 255});
    }
    int MaskWidth() const { return mImage.width; }
    int MaskHeight() const { return mImage.height; }
    const Pixels& PatternPixels() const { return mImage.pixels; }
    FillMode PatternFillMode() const { return mFillMode; }
    void SetPatternFillMode(FillMode fillMode) { mFillMode = fillMode; }

private:
    Image mImage;
    FillMode mFillMode;
};

}  // namespace lark
