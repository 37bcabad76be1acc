// Small formulas of smooth movement.
#pragma once

#include "engine/math/Math.h"

namespace lark {

// The share of its remaining way that a follower covers in that many of its time constants, at any frame rate.
inline float Approach(float timeConstants) { return 1 - std::exp(-timeConstants); }

// The shortest turn about each axis that leads from one set of Euler angles to another.
inline Vec3 ShortestTurn(Vec3 from, Vec3 to) { return glm::mod(to - from + 180.f, 360.f) - 180.f; }

}  // namespace lark
