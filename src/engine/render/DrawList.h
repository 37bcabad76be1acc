// What one camera draws in one frame. Graphics owns it; widgets, particles and trails add quads to it.
#pragma once

#include <optional>
#include <span>

#include "engine/render/Material.h"

namespace lark {

inline constexpr int kBackgroundQueue = 1000;
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;
inline constexpr int kOverlayQueue = 4000;

struct QuadVertex {
    Vec3 position;  // in the world; in pixels on the screen overlay
    Vec2 uv;
    Color32 color;
};

struct QuadStyle {
    TextureRef texture;        // none: white
    MaterialRef material;      // none: the texture times the vertex colour, blended by alpha, two-sided
    std::optional<Rect> clip;  // in viewport units
    int queue = kTransparentQueue;
    bool depthTest = false;

    bool operator==(const QuadStyle&) const = default;
};

class DrawList {
public:
    // Four vertices a quad, in order round it. Within a queue, quads are drawn in the order of adding, after the
    // meshes; neighbours of one style share a draw call.
    void AddQuads(const QuadStyle& style, std::span<const QuadVertex> vertices);
};

}  // namespace lark
