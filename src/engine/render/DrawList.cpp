/*
 * Gathers one pass's quads and meshes into flat arrays and then orders them for drawing. Draw
 * records point into the vertex and matrix arrays by index, so Sort moves the records and leaves
 * the arrays as filled. All adding belongs before Sort, because AddQuads extends the last batch on
 * the ground that its vertices end the array.
 */
#include "engine/render/DrawList.h"

namespace lark {
namespace {

// Meshes in queues from here up are ordered by depth; those below keep the order of adding.
constexpr int kFirstSortedQueue = 2500;

}  // namespace

void DrawList::AddQuads(const QuadStyle& style, std::span<const QuadVertex> vertices) {
    const int firstQuad = int(mVertices.size() / 4);
    bool solid = true;
    // Vertices left over after the last full quad are dropped: of 10, 8 are looked at.
    for (size_t i = 0; i + 4 <= vertices.size(); i += 4) {
        const auto quad = vertices.subspan(i, 4);
        // Only the plain style is known to show nothing where the vertex colour is clear.
        if (!style.material && std::ranges::all_of(quad, [](const QuadVertex& v) { return v.color.a == 0; })) continue;
        solid = solid && std::ranges::all_of(quad, [](const QuadVertex& v) { return v.color.a == 255; });
        mVertices.insert(mVertices.end(), quad.begin(), quad.end());
    }
    const int count = int(mVertices.size() / 4) - firstQuad;
    if (count == 0) return;

    // A texture that is not ready counts as see-through, and so does any material.
    const bool opaque =
        solid && !style.material && (!style.texture || (style.texture->IsReady() && style.texture->IsOpaque()));
    // The last batch's quads end where the new ones begin, so a larger count covers both.
    if (!mBatches.empty() && mBatches.back().style == style && mBatches.back().opaque == opaque) {
        mBatches.back().quadCount += count;
    } else {
        mBatches.push_back({style, firstQuad, count, opaque});
    }
}

void DrawList::AddMesh(const Mesh& mesh, std::span<const MaterialRef> materials, std::span<const Mat4> pose) {
    if (mesh.vertices.empty() || mesh.subMeshes.empty() || pose.empty()) return;
    const int firstMatrix = int(mMatrices.size());
    // The pose is stored once and shared by the draws of all slots.
    mMatrices.insert(mMatrices.end(), pose.begin(), pose.end());
    for (size_t slot = 0; slot < materials.size(); ++slot) {
        // Materials beyond the last sub-mesh draw that one again.
        const int subMesh = int(std::min(slot, mesh.subMeshes.size() - 1));
        const Material* material = materials[slot].get();
        if (!material || mesh.subMeshes[subMesh].empty()) continue;
        mMeshes.push_back({&mesh, material, subMesh, firstMatrix, int(pose.size()), material->Queue()});
    }
}

void DrawList::Sort(const Mat4& worldToView) {
    std::ranges::stable_sort(mMeshes, {}, [&](const MeshDraw& draw) {
        // Depth is that of the first matrix's translation. At depths 8 and 3 in queue 3000 the
        // keys are (3000, -8) and (3000, -3), so the mesh at 8 is drawn first.
        const float distance = draw.queue < kFirstSortedQueue ? 0 : (worldToView * mMatrices[draw.firstMatrix][3]).z;
        return std::pair(draw.queue, -distance);
    });
    std::ranges::stable_sort(mBatches, {}, [](const QuadBatch& batch) { return batch.style.queue; });
}

int DrawList::MeshTriangles() const {
    size_t indices = 0;
    for (const MeshDraw& draw : mMeshes) indices += draw.mesh->subMeshes[draw.subMesh].size();
    return int(indices / 3);
}

}  // namespace lark
