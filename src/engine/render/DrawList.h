// What one camera draws in one frame. Graphics owns it; widgets, particles and trails add quads to it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace lark {

inline constexpr int kBackgroundQueue = 1000;
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;
inline constexpr int kOverlayQueue = 4000;

struct QuadVertex {
    Vec3 position;  // in the world; in pixels on the screen overlay
    Vec2 uv;
    Color32 color;
};

struct QuadStyle {
    TextureRef texture;        // none: white
    MaterialRef material;      // none: the texture times the vertex colour, blended by alpha, two-sided
    std::optional<Rect> clip;  // in viewport units
    int queue = kTransparentQueue;
    bool depthTest = false;

    bool operator==(const QuadStyle&) const = default;
};

class DrawList {
public:
    // Four vertices a quad, in order round it. Within a queue, quads are drawn in the order of adding, after the
    // meshes; neighbours of one style share a draw call.
    void AddQuads(const QuadStyle& style, std::span<const QuadVertex> vertices);

    // The mesh and the materials must last until the list is drawn. A skinned mesh has a matrix from the mesh's space
    // to the world for each bone; a rigid one has a single matrix.
    void AddMesh(const Mesh& mesh, std::span<const MaterialRef> materials, std::span<const Mat4> pose);

    struct MeshDraw {
        const Mesh* mesh;
        const Material* material;
        int subMesh;
        int firstMatrix, matrixCount;
        int queue;
    };
    struct QuadBatch {
        QuadStyle style;
        int firstQuad, quadCount;
        bool opaque;  // hides all that is behind it, so it needs no blending
    };

    // Puts what was added in the order of drawing.
    void Sort(const Mat4& worldToView);

    const std::vector<MeshDraw>& Meshes() const { return mMeshes; }
    std::span<const Mat4> Pose(const MeshDraw& draw) const {
        return std::span(mMatrices).subspan(draw.firstMatrix, draw.matrixCount);
    }
    const std::vector<QuadBatch>& Batches() const { return mBatches; }
    const std::vector<QuadVertex>& Vertices() const { return mVertices; }
    int MeshTriangles() const;

private:
    std::vector<MeshDraw> mMeshes;
    std::vector<Mat4> mMatrices;
    std::vector<QuadBatch> mBatches;
    std::vector<QuadVertex> mVertices;
};

}  // namespace lark
