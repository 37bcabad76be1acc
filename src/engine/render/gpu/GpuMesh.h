// A mesh's copy in the GL context. The Mesh owns it.
#pragma once

#include "engine/math/AlignedBox.h"
#include "engine/render/Mesh.h"
#include "engine/render/gpu/GpuGeometry.h"

namespace lark {

class GpuMesh {
public:
    // Uploads the mesh if the context lacks it.
    static const GpuMesh& Of(const Mesh& mesh, const GpuBinRef& bin);

    GpuMesh(const Mesh& mesh, const GpuBinRef& bin);
    // At a level of detail of the mesh's, 0 being its own triangles.
    void Draw(int subMesh, int level = 0) const;
    // Round the vertices that each bone moves. In any pose the mesh lies within the hull of the posed boxes.
    const std::vector<AlignedBox>& BoneBoxes() const { return mBoneBoxes; }

private:
    // Index lists, of every sub-mesh at every level.
    static size_t Lists(const Mesh& mesh);
    void Upload();

    const Mesh* mSource;  // tells the mesh from its copies, which start out with its pointer to this
    int mRevision = -1;
    GpuGeometry mGeometry;
    std::vector<size_t> mSubMeshStarts;  // and the end of the last
    std::vector<AlignedBox> mBoneBoxes;
};

}  // namespace lark
