// A box along the axes, which starts out empty.
#pragma once

#include <limits>
#include <utility>

#include "engine/math/Math.h"

namespace lark {

struct AlignedBox {
    static constexpr float kFar = std::numeric_limits<float>::infinity();

    Vec3 min{kFar}, max{-kFar};

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * .5f; }
    Vec3 Size() const { return max - min; }
    // From 0 to 7.
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    void Include(Vec3 point);
    // The distances along the ray at which it enters and leaves; it misses when the first is the greater.
    std::pair<float, float> Crossing(const Ray& ray) const;
};

}  // namespace lark
