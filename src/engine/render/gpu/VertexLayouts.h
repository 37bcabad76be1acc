// The two kinds of vertex that reach the driver: a mesh's and a quad's. The window's context and the worker that
// rehearses its draws both lay them out from here, so that the driver sees the same vertex stage in each.
#pragma once

#include <cstddef>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/gpu/GpuGeometry.h"

namespace lark {

inline constexpr VertexLayout::Member kMeshMembers[] = {
    {Attribute::Position, 3, GL_FLOAT, offsetof(Vertex, position)},
    {Attribute::Uv, 2, GL_FLOAT, offsetof(Vertex, uv)},
    {Attribute::Color, 4, GL_FLOAT, offsetof(Vertex, color)},
    {Attribute::Normal, 3, GL_FLOAT, offsetof(Vertex, normal)},
    {Attribute::Flow, 3, GL_FLOAT, offsetof(Vertex, flow)},
    {Attribute::Bones, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, bones)},
    {Attribute::Weights, 4, GL_FLOAT, offsetof(Vertex, weights)}};
inline constexpr VertexLayout kMeshLayout{sizeof(Vertex), kMeshMembers};

// Quads have no normal: the painter sets one for all of them.
inline constexpr VertexLayout::Member kQuadMembers[] = {
    {Attribute::Position, 3, GL_FLOAT, offsetof(QuadVertex, position)},
    {Attribute::Uv, 2, GL_FLOAT, offsetof(QuadVertex, uv)},
    {Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color)}};
inline constexpr VertexLayout kQuadLayout{sizeof(QuadVertex), kQuadMembers};

}  // namespace lark
