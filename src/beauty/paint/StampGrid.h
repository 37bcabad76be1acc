// The texels that one stamp covers, and where each of them reads the paint mask, the brush and the pattern.
#pragma once

#include <vector>

#include "beauty/paint/ZimoMakeupBrush.h"
#include "beauty/paint/ZimoMakeupPattern.h"

namespace lark {

struct StampGrid {
    // Places within a row, or the places of rows. A texel's index into an array is its column's plus its row's.
    struct Line {
        int target, mask, brush, pattern;
    };

    // Every index lies within its array, whatever the corner and the size. A stamp that misses has no lines.
    StampGrid(Vec2 corner, const Image& target, const ZimoMakeupMask& mask, const ZimoMakeupBrush& brush,
              const ZimoMakeupPattern& pattern);

    std::vector<Line> columns, rows;
};

}  // namespace lark
