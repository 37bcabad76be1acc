// Working with rectangles.
#pragma once

#include <array>

#include "engine/math/Math.h"

namespace lark {

inline Rect RectBetween(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

// Negative sizes and NaN count as empty too.
inline bool IsEmpty(const Rect& rect) { return !(rect.width > 0 && rect.height > 0); }

// An empty rectangle still counts by its place: (0, 0, 0, 0) and (5, 5, 1, 1) give (0, 0, 6, 6).
inline Rect Union(const Rect& a, const Rect& b) {
    return RectBetween(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // The outer max keeps sizes from going negative: 0 to 2 and 5 to 6 give a width of 0 at 5.
    return RectBetween(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

// (0, 0) is the rectangle's first corner and (1, 1) the opposite one.
inline Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.Min() + rect.Size() * share; }

// For x 10 and width 100, a share from .25 with width .5 gives x 35 and width 50.
inline Rect PartOf(const Rect& rect, const Rect& share) {
    return RectBetween(PointIn(rect, share.Min()), PointIn(rect, share.Max()));
}

using Corners = std::array<Vec2, 4>;

// In order round it.
inline Corners CornersOf(const Rect& r) { return {r.Min(), Vec2(r.x, r.Max().y), r.Max(), Vec2(r.Max().x, r.y)}; }

// The corners may come in any order, as after a turn.
inline Rect BoundsOf(const Corners& c) {
    return RectBetween(glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
                       glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])));
}

}  // namespace lark
