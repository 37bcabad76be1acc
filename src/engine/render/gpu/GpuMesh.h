// A mesh's copy in the GL context. The Mesh owns it.
#pragma once

#include "engine/math/AlignedBox.h"
#include "engine/render/Mesh.h"
#include "engine/render/gpu/GpuName.h"

namespace lark {

// The inputs of the vertex stage, by location.
enum class Attribute : GLuint { Position, Uv, Color, Normal, Flow, Bones, Weights };

// Feeds an input from the bound buffer.
void FeedAttribute(Attribute attribute, int count, GLenum type, size_t stride, size_t offset);

class GpuMesh {
public:
    // Binds the mesh's vertex array, after uploading the mesh if the context lacks it.
    static const GpuMesh& Bind(const Mesh& mesh, const GpuBinRef& bin);

    GpuMesh(const Mesh& mesh, const GpuBinRef& bin);
    void Draw(int subMesh) const;
    // Round the vertices that each bone moves. In any pose the mesh lies within the hull of the posed boxes.
    const std::vector<AlignedBox>& BoneBoxes() const { return mBoneBoxes; }

private:
    void Upload();

    const Mesh* mSource;  // tells the mesh from its copies, which start out with its pointer to this
    int mRevision = -1;
    GpuName mArray, mVertices, mIndices;
    std::vector<size_t> mSubMeshStarts;  // and the end of the last
    std::vector<AlignedBox> mBoneBoxes;
};

}  // namespace lark
