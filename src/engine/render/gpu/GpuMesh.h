// A mesh's copy in the GL context. The Mesh owns it.
#pragma once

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

private:
    void Upload();

    const Mesh* mSource;  // tells the mesh from its copies, which start out with its pointer to this
    int mRevision = -1;
    GpuName mArray, mVertices, mIndices;
    std::vector<size_t> mSubMeshStarts;  // and the end of the last
};

}  // namespace lark
