/*
 * Converts colours to bytes and rotations between quaternions, Euler angles and directions, and
 * builds transform matrices.
 */
#include "engine/math/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace lark {

Color32 Color::ToColor32() const {
    // Adding .5 rounds to the nearest byte, so .5 becomes 128. NaN fails the comparison and
    // becomes 0.
    auto byte = [](float value) { return value > 0 ? uint8_t(std::min(value, 1.f) * 255 + .5f) : uint8_t(0); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

Quat Slerp(Quat a, Quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Quat AngleAxis(float degrees, Vec3 axis) {
    // An axis of no length cannot be normalised, so it turns nothing.
    return glm::dot(axis, axis) > 0 ? glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) : kNoRotation;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The third column is where forward ends up. Its length in the ground plane is never negative,
    // which keeps the pitch within 90 degrees either way.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // Rounding noise just below zero must not read as 360.
    auto wrap = [](float degrees) { return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-20f) return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // With up along forward the cross product vanishes. The part of kRight square to z stands in,
    // or kUp's cross product when z itself lies close to kRight.
    if (glm::dot(x, x) < 1e-12f) x = std::abs(z.x) < .9f ? kRight - z * z.x : glm::cross(kUp, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// Neither vector needs unit length, and small angles stay accurate, which they would not with an
// arc cosine.
float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace lark
