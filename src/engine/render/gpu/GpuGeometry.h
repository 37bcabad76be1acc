// A vertex array with its buffers of vertices and triangles. A GpuMesh or the PassPainter owns it.
#pragma once

#include <span>

#include "engine/render/gpu/GpuName.h"

namespace lark {

// The inputs of the vertex stage, by location.
enum class Attribute : GLuint { Position, Uv, Color, Normal, Flow, Bones, Weights };

// Where each input lies in a vertex: the kinds of vertex are in VertexLayouts.h.
struct VertexLayout {
    struct Member {
        Attribute attribute;
        int count;
        GLenum type;
        size_t offset;
    };

    size_t vertexSize;
    std::span<const Member> members;
};

class GpuGeometry {
public:
    GpuGeometry(const VertexLayout& layout, const GpuBinRef& bin);

    bool IsStale() const { return mArray.IsStale(); }
    void SetVertices(std::span<const std::byte> vertices, GLenum usage) const;
    void SetIndices(std::span<const uint32_t> indices) const;
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    GpuName mArray, mVertices, mIndices;
};

}  // namespace lark
