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
    void Draw(int subMesh) const;
    // Round the vertices that each bone moves. In any pose the mesh lies within the hull of the posed boxes.
    const std::vector<AlignedBox>& BoneBoxes() const { return mBoneBoxes; }

private:
    void Upload();

    const Mesh* mSource;  // tells the mesh from its copies, which start out with its pointer to this
    int mRevision = -1;
    GpuGeometry mGeometry;
    std::vector<size_t> mSubMeshStarts;  // and the end of the last
    std::vector<AlignedBox> mBoneBoxes;
};

}  // namespace lark
