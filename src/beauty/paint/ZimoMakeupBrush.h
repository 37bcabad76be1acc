// The stamp of a stroke: its shape, size and tint. Whoever makes it shares it with a paint kit.
#pragma once

#include "beauty/paint/ZimoMakeupMask.h"

namespace lark {

class ZimoMakeupBrush : public ZimoMakeupMask {
public:
    // The tint that leaves a pattern as it is.
    static constexpr Color32 kNeutral{128, 128, 128, 255};

    // Half as large as its texture.
    explicit ZimoMakeupBrush(const TextureRef& texture) : ZimoMakeupMask(texture) {
        SetSize(float((MaskWidth() + 1) / 2));
    }
    ZimoMakeupBrush(const TextureRef& texture, float size, Color32 color) : ZimoMakeupMask(texture), mMixColor(color) {
        SetSize(size);
    }

    // The side of the stamp, in texels of the painted texture; at least 1.
    float Size() const { return mSize; }
    void SetSize(float size) { mSize = size >= 1 ? size : 1; }
    // The most that two stamps of a stroke lie apart.
    float PointMaxSpacing() const { return std::max(mSize / 8, 1.f); }
    Color32 MixColor() const { return mMixColor; }
    void SetMixColor(Color32 color) { mMixColor = color; }

private:
    float mSize = 1;
    Color32 mMixColor = kNeutral;
};

}  // namespace lark
