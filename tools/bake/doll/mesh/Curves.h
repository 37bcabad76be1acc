// The small curves and placements that the doll and her clothes are modelled with.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <vector>

#include "engine/math/Math.h"

namespace lark::bake {

using glm::mix, glm::radians, glm::smoothstep;
using std::abs, std::cos, std::pow, std::sin;

constexpr float kTurn = 2 * kPi;

// She faces +z, so side +1 (+x) is her right, seen on the left of the screen.
constexpr float kSides[] = {1, -1};
constexpr int SideIndex(float side) { return side < 0 ? 1 : 0; }
constexpr float SideOf(float x) { return x < 0 ? -1.f : 1.f; }

// Rises from 0 to 1 and falls back as t goes from 0 to 1.
inline float Arch(float t) { return std::max(sin(kPi * t), 0.f); }

// A soft hill of height 1.
inline float Bump(Vec2 p, Vec2 centre, Vec2 size) {
    const Vec2 away = (p - centre) / size;
    return std::exp(-dot(away, away));
}

// The same number from 0 to 1 for the same seed, on every machine.
inline float Scatter(int seed) {
    unsigned bits = unsigned(seed) * 2654435761u + 12345u;
    bits = (bits ^ bits >> 15) * 2246822519u;
    return float((bits ^ bits >> 13) & 0xffff) / 0xffff;
}

inline Vec3 Sided(Vec3 p, float side) { return {p.x * side, p.y, p.z}; }

// A smooth curve through evenly spaced keys, t from 0 to 1.
template <class T>
T Spline(const std::vector<T>& keys, float t) {
    const int last = int(keys.size()) - 1, i = std::min(int(Clamp01(t) * last), last - 1);
    const float f = Clamp01(t) * last - i;
    const T b = keys[i], c = keys[i + 1];
    const T a = i > 0 ? keys[i - 1] : 2.f * b - c, d = i + 2 <= last ? keys[i + 2] : 2.f * c - b;
    return b + .5f * f * (c - a + f * (2.f * a - 5.f * b + 4.f * c - d + f * (3.f * (b - c) + d - a)));
}

inline Vec3 SplineDirection(const std::vector<Vec3>& keys, float t) {
    return normalize(Spline(keys, t + .02f) - Spline(keys, t - .02f));
}

inline Mat4 Shift(Vec3 by) { return glm::translate(Mat4(1), by); }
inline Mat4 Stretch(Vec3 by) { return glm::scale(Mat4(1), by); }
inline Mat4 Turn(float degrees, Vec3 axis) { return glm::rotate(Mat4(1), radians(degrees), axis); }

// Moves the origin to `at` and points +z along `facing`.
inline Mat4 Place(Vec3 at, Vec3 facing, float size = 1, float roll = 0) {
    const Vec3 z = normalize(facing), x = abs(z.y) > .999f ? kRight : normalize(cross(kUp, z));
    return Shift(at) * Mat4(glm::mat3(x, cross(z, x), z)) * Turn(roll, kForward) * Stretch(Vec3(size));
}

// 0xRRGGBB as a vertex colour.
inline Vec3 Hue(unsigned hex) { return Vec3(hex >> 16, hex >> 8 & 255, hex & 255) / 255.f; }

}  // namespace lark::bake
