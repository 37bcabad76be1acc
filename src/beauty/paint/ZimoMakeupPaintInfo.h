// Records for painters that keep a single alpha for each texel instead of layers. The paint kit uses neither.
#pragma once

#include "beauty/paint/ZimoMakeupBrush.h"
#include "beauty/paint/ZimoMakeupPattern.h"

namespace lark {

// A brush together with its pattern.
struct ZimoMakeupBrushInfo {
    enum class PatternFillMode { Area, Point };

    ZimoMakeupBrushInfo(const TextureRef& brushMask, const TextureRef& brushPattern, PatternFillMode fillMode)
        : brush(brushMask), pattern(brushPattern, ZimoMakeupPattern::FillMode(fillMode)) {}

    const std::vector<uint8_t>& MaskPoints() const { return brush.MaskAlphas(); }
    PatternFillMode BrushPatternFillMode() const { return PatternFillMode(pattern.PatternFillMode()); }

    ZimoMakeupBrush brush;
    ZimoMakeupPattern pattern;
};

// How much of one kind of paint lies on each texel.
class ZimoMakeupPaintInfo {
public:
    ZimoMakeupPaintInfo(int paintTypeId, const TextureRef& paintMask, Pixels originPixels)
        : mPaintTypeId(paintTypeId),
          mPaintMask(paintMask),
          mOriginPixels(std::move(originPixels)),
          mPaintAlphas(mOriginPixels.size()) {}

    int PaintTypeId() const { return mPaintTypeId; }
    const ZimoMakeupMask& PaintMask() const { return mPaintMask; }
    const Pixels& OriginPixels() const { return mOriginPixels; }
    bool IsPainted() const { return mPaintedCount > 0; }

    // Gives the new alpha, from 0 to `max`; 0 for an index outside.
    int UpdatePaintAlpha(int index, int delta, uint8_t max) {
        if (index < 0 || size_t(index) >= mPaintAlphas.size()) return 0;
        uint8_t& alpha = mPaintAlphas[index];
        mPaintedCount -= alpha > 0;
        alpha = uint8_t(std::clamp<int64_t>(int64_t(alpha) + delta, 0, max));
        mPaintedCount += alpha > 0;
        return alpha;
    }

    void CleanPaintAlpha() {
        std::ranges::fill(mPaintAlphas, 0);
        mPaintedCount = 0;
    }

private:
    int mPaintTypeId;
    ZimoMakeupMask mPaintMask;
    Pixels mOriginPixels;
    std::vector<uint8_t> mPaintAlphas;
    int mPaintedCount = 0;
};

}  // namespace lark
