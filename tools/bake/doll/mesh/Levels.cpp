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
}  // namespace

void AddLevels(Mesh& mesh, std::span<const float> mostErrors) {
    mesh.levels.clear();
    if (mesh.vertices.empty()) return;
    const float* positions = &mesh.vertices[0].position.x;
    const float scale = meshopt_simplifyScale(positions, mesh.vertices.size(), sizeof(Vertex));

    // A level is worth its place by what it saves on the sub-meshes that may still stray further.
    const auto free = [&](size_t i, float step) { return i >= mostErrors.size() || step <= mostErrors[i]; };
    std::vector<std::vector<uint32_t>> finer = mesh.subMeshes;
    for (float step = kFinestError; step <= kCoarsestError; step *= kErrorStep) {
        MeshLevel coarser;
        size_t before = 0, count = 0;
        for (size_t i = 0; i < mesh.subMeshes.size(); ++i) {
            // Each level is made from the mesh's own triangles, as few as keep within the error.
            const std::vector<uint32_t>& triangles = mesh.subMeshes[i];
            const float target = free(i, step) ? step : mostErrors[i];
            std::vector<uint32_t>& kept = coarser.subMeshes.emplace_back(triangles.size());
            float error = 0;
            if (target > 0)
                kept.resize(meshopt_simplify(kept.data(), triangles.data(), triangles.size(), positions,
                                             mesh.vertices.size(), sizeof(Vertex), 0, target / scale,
                                             meshopt_SimplifyLockBorder, &error));
            // A sub-mesh that would vanish, or may not stray at all, keeps its triangles.
            if (target <= 0 || (kept.empty() && !triangles.empty())) kept = triangles;
            coarser.error = std::max(coarser.error, error * scale);
            if (free(i, step / kErrorStep)) before += finer[i].size() / 3, count += kept.size() / 3;
        }
        if (before == 0) break;
        if (float(count) > kMostKept * float(before)) continue;
        finer = coarser.subMeshes;
        mesh.levels.push_back(std::move(coarser));
    }
}

}  // namespace lark::bake
