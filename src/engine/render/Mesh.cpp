/*
 * Builds the unit quad from four corners and two triangles that share a diagonal.
 */
#include "engine/render/Mesh.h"

namespace lark {

std::shared_ptr<Mesh> Mesh::Quad() {
    auto quad = std::make_shared<Mesh>("Quad");
    // Taking .5 off centres it: corner (1, 0) lands at (.5, -.5, 0).
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        quad->vertices.push_back({.position{corner - .5f, 0}, .normal{0, 0, -1}, .uv = corner});
    }
    quad->subMeshes = {{0, 1, 2, 0, 2, 3}};
    return quad;
}

}  // namespace lark
