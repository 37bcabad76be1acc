#include "engine/render/gpu/GpuMesh.h"

namespace lark {
namespace {

std::vector<AlignedBox> BoxBones(const std::vector<Vertex>& vertices) {
    std::vector<AlignedBox> boxes;
    for (const Vertex& vertex : vertices) {
        for (int i = 0; i < 4; ++i) {
            if (vertex.weights[i] == 0) continue;
            if (vertex.bones[i] >= boxes.size()) boxes.resize(vertex.bones[i] + 1);
            boxes[vertex.bones[i]].Include(vertex.position);
        }
    }
    return boxes;
}

}  // namespace

void FeedAttribute(Attribute attribute, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(GLuint(attribute));
    glVertexAttribPointer(GLuint(attribute), count, type, attribute == Attribute::Color, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

const GpuMesh& GpuMesh::Bind(const Mesh& mesh, const GpuBinRef& bin) {
    std::shared_ptr<GpuMesh>& gpu = mesh.gpu;
    if (!gpu || gpu->mArray.IsStale() || gpu->mSource != &mesh) gpu = std::make_shared<GpuMesh>(mesh, bin);
    glBindVertexArray(gpu->mArray);
    if (gpu->mRevision != mesh.Revision() || gpu->mSubMeshStarts.size() != mesh.subMeshes.size() + 1) gpu->Upload();
    return *gpu;
}

GpuMesh::GpuMesh(const Mesh& mesh, const GpuBinRef& bin)
    : mSource(&mesh),
      mArray(GpuKind::VertexArray, bin),
      mVertices(GpuKind::Buffer, bin),
      mIndices(GpuKind::Buffer, bin) {
    glBindVertexArray(mArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    FeedAttribute(Attribute::Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    FeedAttribute(Attribute::Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    FeedAttribute(Attribute::Color, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    FeedAttribute(Attribute::Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    FeedAttribute(Attribute::Flow, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, flow));
    FeedAttribute(Attribute::Bones, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, bones));
    FeedAttribute(Attribute::Weights, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, weights));
}

void GpuMesh::Upload() {
    mRevision = mSource->Revision();
    std::vector<uint32_t> indices;
    mSubMeshStarts = {0};
    for (const auto& subMesh : mSource->subMeshes) {
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
        mSubMeshStarts.push_back(indices.size());
    }
    const std::vector<Vertex>& vertices = mSource->vertices;
    mBoneBoxes = BoxBones(vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

void GpuMesh::Draw(int subMesh) const {
    const size_t start = mSubMeshStarts[subMesh];
    glDrawElements(GL_TRIANGLES, GLsizei(mSubMeshStarts[subMesh + 1] - start), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(start * sizeof(uint32_t)));
}

}  // namespace lark
