// Coarser levels of detail for a finished mesh, which the renderer draws where the figure is seen small.
#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace lark::bake {

// Adds levels with about a half, a quarter and so on of the triangles, each over the mesh's own vertices, so that
// bones, weights, morphs and texture coordinates stay as they are. The edges of open surfaces, such as hems, and the
// seams between sub-meshes keep every vertex. Levels that would save little, or stray too far, are left out. Where
// `mostErrors` are given, a sub-mesh strays no further than its own at any level, and with 0 keeps its triangles.
void AddLevels(Mesh& mesh, std::span<const float> mostErrors = {});

}  // namespace lark::bake
