/*
 * Records in a vertex array how a layout's attributes read the vertex buffer and which index
 * buffer goes with them, so that a draw need only bind the array. Both setters must have run
 * before there is anything to draw.
 */
#include "engine/render/gpu/GpuGeometry.h"

namespace lark {

GpuGeometry::GpuGeometry(const VertexLayout& layout, const GpuBinRef& bin)
    : mArray(GpuKind::VertexArray, bin), mVertices(GpuKind::Buffer, bin), mIndices(GpuKind::Buffer, bin) {
    glBindVertexArray(mArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    for (const auto& [attribute, count, type, offset] : layout.members) {
        glEnableVertexAttribArray(GLuint(attribute));
        // Colours alone are normalised, so that 255 in an unsigned byte reaches the shader as 1;
        // bone indices must keep their values.
        glVertexAttribPointer(GLuint(attribute), count, type, attribute == Attribute::Color, GLsizei(layout.vertexSize),
                              reinterpret_cast<const void*>(offset));
    }
}

void GpuGeometry::SetVertices(std::span<const std::byte> vertices, GLenum usage) const {
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
}

void GpuGeometry::SetIndices(std::span<const uint32_t> indices) const {
    // The element buffer's binding belongs to the vertex array, so this selects mIndices for the
    // upload below.
    glBindVertexArray(mArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STATIC_DRAW);
}

void GpuGeometry::Draw(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(mArray);
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

}  // namespace lark
