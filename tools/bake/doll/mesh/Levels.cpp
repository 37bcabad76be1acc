#include "bake/doll/mesh/Levels.h"

#include <meshoptimizer.h>

namespace lark::bake {
namespace {

// The errors that the levels are made for, in units of the figure, who is 0.65 high. Each is half a pixel where she
// is seen 0.65 / (error * 2) pixels high: the finest where she fills the window, the coarsest where she is a few tens
// of pixels high, on a map or in an icon.
constexpr float kFinestError = .0002f, kCoarsestError = .006f, kErrorStep = 1.5f;
// A level is kept only if it draws at most this share of the triangles of the level before it.
constexpr float kMostKept = .85f;

size_t TriangleCount(const std::vector<std::vector<uint32_t>>& subMeshes) {
    size_t count = 0;
    for (const auto& triangles : subMeshes) count += triangles.size() / 3;
    return count;
}

}  // namespace

void AddLevels(Mesh& mesh) {
    mesh.levels.clear();
    if (mesh.vertices.empty()) return;
    const float* positions = &mesh.vertices[0].position.x;
    const float scale = meshopt_simplifyScale(positions, mesh.vertices.size(), sizeof(Vertex));

    size_t before = TriangleCount(mesh.subMeshes);
    for (float target = kFinestError; target <= kCoarsestError; target *= kErrorStep) {
        MeshLevel coarser;
        for (const auto& triangles : mesh.subMeshes) {
            // Each level is made from the mesh's own triangles, as few as keep within the error.
            std::vector<uint32_t>& kept = coarser.subMeshes.emplace_back(triangles.size());
            float error = 0;
            kept.resize(meshopt_simplify(kept.data(), triangles.data(), triangles.size(), positions,
                                         mesh.vertices.size(), sizeof(Vertex), 0, target / scale,
                                         meshopt_SimplifyLockBorder, &error));
            // A sub-mesh that would vanish keeps its triangles.
            if (kept.empty() && !triangles.empty()) kept = triangles;
            coarser.error = std::max(coarser.error, error * scale);
        }
        const size_t count = TriangleCount(coarser.subMeshes);
        if (float(count) > kMostKept * float(before)) continue;
        before = count;
        mesh.levels.push_back(std::move(coarser));
    }
}

}  // namespace lark::bake
