/*
 * Works out which texels of a target image one brush stamp covers, and which texels of the mask,
 * brush and pattern belong to each. LinesOf clips the stamp to one side of the target and moves
 * three Samplers along the part that is left, once for columns and once for rows. Row entries are
 * already multiplied by their image's width, so a column entry plus a row entry is a flat texel
 * index.
 */
#include "beauty/paint/StampGrid.h"

namespace lark {
namespace {

enum class Axis { Columns, Rows };

// Walks along one side of a source, from one texel centre of the target to the next.
class Sampler {
public:
    Sampler(Axis axis, int width, int height) : mAxis(axis), mWidth(width), mSide(Side(axis, width, height)) {}
    static int Side(Axis axis, int width, int height) { return axis == Axis::Columns ? width : height; }

    // A source side of 8 over a target side of 4 gives a step of 2; starting at texel 1, the first
    // sample is at 1.5 * 2 = 3.
    Sampler& OverTarget(int targetSide, int first) {
        mStep = float(mSide) / float(targetSide);
        mAt = mStart = (float(first) + .5f) * mStep;
        return *this;
    }

    // Skips the part of the stamp that lies before the target's edge.
    Sampler& OverStamp(float size, float hidden) {
        mStep = float(mSide) / size;
        const float skipped = mStep * hidden;
        mAt = mStart = mStep * .5f + skipped;
        return *this;
    }

    // Columns add up their steps and rows multiply theirs; the two round differently.
    int Next() {
        // Clamped before the cast, so that a huge float cannot overflow the int, and again to stay
        // on the last texel.
        const int index = std::min(int(std::min(mAt, float(mSide))), mSide - 1);
        const float travelled = float(++mCount) * mStep;
        mAt = mAxis == Axis::Columns ? mAt + mStep : mStart + travelled;
        return mAxis == Axis::Columns ? index : index * mWidth;
    }

private:
    Axis mAxis;
    int mWidth, mSide;
    float mStart = 0, mStep = 0, mAt = 0;
    int mCount = 0;
};

std::vector<StampGrid::Line> LinesOf(Axis axis, float corner, const Image& target, const ZimoMakeupMask& mask,
                                     const ZimoMakeupBrush& brush, const ZimoMakeupPattern& pattern) {
    const int side = Sampler::Side(axis, target.width, target.height);
    const float from = std::trunc(corner), size = std::trunc(brush.Size());
    const double to = double(from) + size;
    // Written as a negation so that a NaN corner or size also yields no lines.
    if (!(from < float(side) && to > 0)) return {};
    // Corner -3.7 with size 10 on a side of 64 truncates to -3 and ends at 7: texels 0 to 6 are
    // covered and 3 are hidden.
    const int first = int(std::max(from, 0.f)), end = int(std::min(to, double(side)));
    const float hidden = std::max(-from, 0.f);

    Sampler masks(axis, mask.MaskWidth(), mask.MaskHeight());
    Sampler brushes(axis, brush.MaskWidth(), brush.MaskHeight());
    Sampler patterns(axis, pattern.MaskWidth(), pattern.MaskHeight());
    masks.OverTarget(side, first);
    brushes.OverStamp(size, hidden);
    const bool overStamp = pattern.PatternFillMode() == ZimoMakeupPattern::FillMode::BrushArea;
    overStamp ? patterns.OverStamp(size, hidden) : patterns.OverTarget(side, first);

    const int stride = axis == Axis::Columns ? 1 : target.width;
    std::vector<StampGrid::Line> lines(end - first);
    for (int at = first; StampGrid::Line & line : lines)
        line = {at++ * stride, masks.Next(), brushes.Next(), patterns.Next()};
    return lines;
}

}  // namespace

StampGrid::StampGrid(Vec2 corner, const Image& target, const ZimoMakeupMask& mask, const ZimoMakeupBrush& brush,
                     const ZimoMakeupPattern& pattern)
    : columns(LinesOf(Axis::Columns, corner.x, target, mask, brush, pattern)) {
    if (!columns.empty()) rows = LinesOf(Axis::Rows, corner.y, target, mask, brush, pattern);
    // Leaves both lists empty or both filled.
    if (rows.empty()) columns.clear();
}

}  // namespace lark
