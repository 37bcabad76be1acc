// What reading and writing glTF agree on. Each conversion between its space and the engine's is its own inverse.
#pragma once

#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace lark::gltf {

inline Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat Mirror(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
inline Vec2 FlipV(Vec2 uv) { return {uv.x, 1 - uv.y}; }

inline Mat4 Mirror(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

inline void TurnRound(std::vector<uint32_t>& triangles) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
}

// What a clip without any channel of its own is made to animate. Reading drops that track again.
inline constexpr const char* kStillNode = "(still)";

// A property that glTF animates by itself.
struct TransformChannel {
    std::string_view path, property;
    int width;
    Vec4 mirror;  // a key's value is multiplied by it
};

inline const TransformChannel kTransformChannels[] = {
    {"translation", "position", 3, {-1, 1, 1, 1}},
    {"rotation", "rotation", 4, {1, -1, -1, 1}},
    {"scale", "scale", 3, {1, 1, 1, 1}},
};

struct WrapName {
    WrapMode mode;
    std::string_view name;
};

inline constexpr WrapName kWrapNames[] = {
    {WrapMode::Once, "once"},
    {WrapMode::Loop, "loop"},
    {WrapMode::PingPong, "pingpong"},
    {WrapMode::ClampForever, "clamp"},
};

}  // namespace lark::gltf
