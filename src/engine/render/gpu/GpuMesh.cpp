/*
 * Keeps a mesh's copy on the GPU up to date on demand: Of makes or replaces the copy held by the
 * mesh, and uploads it again when the revision or the number of index lists has changed. All lists
 * lie in one index buffer, level after level, and Draw finds its range through their starts.
 */
#include "engine/render/gpu/GpuMesh.h"

#include "engine/render/gpu/VertexLayouts.h"

namespace lark {
namespace {

std::vector<AlignedBox> BoxBones(const std::vector<Vertex>& vertices) {
    std::vector<AlignedBox> boxes;
    for (const Vertex& vertex : vertices) {
        for (int i = 0; i < 4; ++i) {
            // The first bone counts even at weight zero, so a vertex without weights still lies in
            // a box.
            if (i > 0 && vertex.weights[i] == 0) continue;
            if (vertex.bones[i] >= boxes.size()) boxes.resize(vertex.bones[i] + 1);
            boxes[vertex.bones[i]].Include(vertex.position);
        }
    }
    return boxes;
}

}  // namespace

const GpuMesh& GpuMesh::Of(const Mesh& mesh, const GpuBinRef& bin) {
    std::shared_ptr<GpuMesh>& gpu = mesh.gpu;
    if (!gpu || gpu->mGeometry.IsStale() || gpu->mSource != &mesh) gpu = std::make_shared<GpuMesh>(mesh, bin);
    if (gpu->mRevision != mesh.Revision() || gpu->mSubMeshStarts.size() != Lists(mesh) + 1) gpu->Upload();
    return *gpu;
}

GpuMesh::GpuMesh(const Mesh& mesh, const GpuBinRef& bin) : mSource(&mesh), mGeometry(kMeshLayout, bin) {}

void GpuMesh::Upload() {
    mRevision = mSource->Revision();
    std::vector<uint32_t> indices;
    // Lists of 6 and 3 indices give {0, 6, 9}: one entry more than there are lists, which Of
    // relies on.
    mSubMeshStarts = {0};
    const auto add = [&](const std::vector<std::vector<uint32_t>>& subMeshes) {
        for (const auto& subMesh : subMeshes) {
            indices.insert(indices.end(), subMesh.begin(), subMesh.end());
            mSubMeshStarts.push_back(indices.size());
        }
    };
    add(mSource->subMeshes);
    for (const MeshLevel& level : mSource->levels) add(level.subMeshes);
    mGeometry.SetVertices(std::as_bytes(std::span(mSource->vertices)), GL_STATIC_DRAW);
    mGeometry.SetIndices(indices);
    mBoneBoxes = BoxBones(mSource->vertices);
}

size_t GpuMesh::Lists(const Mesh& mesh) { return mesh.subMeshes.size() * (1 + mesh.levels.size()); }

void GpuMesh::Draw(int subMesh, int level) const {
    const size_t subMeshes = mSource->subMeshes.size(),
                 levels = (mSubMeshStarts.size() - 1) / std::max<size_t>(subMeshes, 1);
    // With 2 sub-meshes and 7 starts there are 3 levels; sub-mesh 1 at level 5 is clamped to level
    // 2 and takes list 5.
    const size_t list = std::min<size_t>(std::max(level, 0), levels - 1) * subMeshes + subMesh;
    mGeometry.Draw(mSubMeshStarts[list], mSubMeshStarts[list + 1] - mSubMeshStarts[list]);
}

}  // namespace lark
