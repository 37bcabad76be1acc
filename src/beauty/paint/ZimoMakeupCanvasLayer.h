// One layer of paint over a whole texture. Its paint kit owns it.
#pragma once

#include <compare>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace lark {

class ZimoMakeupCanvasLayer {
public:
    ZimoMakeupCanvasLayer(int id, size_t pixelCount) : mId(id), mPixels(pixelCount) {}

    // Higher ones lie on top.
    int LayerId() const { return mId; }
    std::span<Color32> LayerPixels() { return mPixels; }
    std::span<const Color32> LayerPixels() const { return mPixels; }
    void Reset() { std::ranges::fill(mPixels, Color32{}); }

    // Any layer comes after none.
    std::strong_ordering CompareTo(const ZimoMakeupCanvasLayer* other) const {
        return other ? mId <=> other->mId : std::strong_ordering::greater;
    }

private:
    int mId;
    Pixels mPixels;
};

}  // namespace lark
