/*
 * Blends up to four bone matrices for each vertex by its weights and moves position, normal and
 * flow by the result.
 */
#include "engine/render/Skinning.h"

namespace lark {

std::vector<Vertex> Skin(std::span<const Vertex> vertices, std::span<const Mat4> pose) {
    std::vector<Vertex> skinned;
    skinned.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        Mat4 blend(0);
        for (int i = 0; i < 4; ++i) {
            if (vertex.weights[i] == 0) continue;
            // A bone index past the end takes the last matrix. The pose must not be empty, or
            // size() - 1 would wrap around.
            blend += pose[std::min<size_t>(vertex.bones[i], pose.size() - 1)] * vertex.weights[i];
        }
        // With 0 as the fourth component a direction is turned but not shifted.
        const Vec3 normal = blend * Vec4(vertex.normal, 0);
        skinned.push_back({.position = blend * Vec4(vertex.position, 1),
                           .normal = normal / std::max(glm::length(normal), 1e-20f),
                           .flow = blend * Vec4(vertex.flow, 0),
                           .uv = vertex.uv,
                           .color = vertex.color});
    }
    return skinned;
}

}  // namespace lark
