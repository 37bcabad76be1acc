// A round mesh of any fineness.
#pragma once

#include "engine/render/Mesh.h"

namespace lark {

// Of radius 1, with 2 * steps * steps triangles; u runs round it from +x towards +z, and v from the bottom up.
inline std::shared_ptr<Mesh> MakeBall(uint32_t steps) {
    auto ball = std::make_shared<Mesh>("ball");
    auto& indices = ball->subMeshes.emplace_back();
    for (uint32_t ring = 0; ring <= steps; ++ring) {
        for (uint32_t step = 0; step <= steps; ++step) {
            const Vec2 uv = Vec2(step, ring) / float(steps);
            const float around = uv.x * 2 * kPi, up = (uv.y - .5f) * kPi;
            const Vec3 point(std::cos(around) * std::cos(up), std::sin(up), std::sin(around) * std::cos(up));
            const uint32_t here = uint32_t(ball->vertices.size()), above = here + steps + 1;
            ball->vertices.push_back({.position = point, .normal = point, .uv = uv});
            if (ring < steps && step < steps)
                indices.insert(indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return ball;
}

}  // namespace lark
