// Triangles with their skin weights and morph channels. Plain data that any thread may build; a renderer uploads it
// when it first draws it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace lark {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 0, 1};
    Vec3 flow{0, 1, 0};  // the direction of hair strands
    Vec2 uv{0};
    Vec4 color{1};
    std::array<uint8_t, 4> bones{};  // places in Mesh::boneNames
    Vec4 weights{1, 0, 0, 0};
};

// What a channel adds to each vertex at 100 percent. The normals may be left out.
struct MorphChannel {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

// A coarser copy of a mesh's triangles over the same vertices, so that it keeps every bone, weight and morph. Drawn
// where no triangle edge would move by more than a fraction of a pixel.
struct MeshLevel {
    float error = 0;  // the furthest that its surface lies from the mesh's, in the mesh's units
    std::vector<std::vector<uint32_t>> subMeshes;  // as many as the mesh's
};

class GpuMesh;

class Mesh : public Asset {
public:
    using Asset::Asset;

    // A unit square in the xy plane that faces -z.
    static std::shared_ptr<Mesh> Quad();

    std::vector<Vertex> vertices;
    std::vector<std::vector<uint32_t>> subMeshes;  // three indices a triangle; one list for each material slot
    std::vector<MorphChannel> morphs;
    std::vector<MeshLevel> levels;       // coarser and coarser, with growing errors
    std::vector<std::string> boneNames;  // empty for a rigid mesh
    std::vector<Mat4> bindPoses;         // from the mesh's space to each bone's

    // The triangles of a sub-mesh at a level of detail, where 0 is the mesh's own and a level that it lacks is the
    // coarsest it has.
    const std::vector<uint32_t>& Triangles(int subMesh, int level) const {
        return level <= 0 || levels.empty() ? subMeshes[subMesh]
                                            : levels[std::min<size_t>(level, levels.size()) - 1].subMeshes[subMesh];
    }

    // Call after changing a mesh that has been drawn.
    void MarkChanged() { ++mRevision; }
    int Revision() const { return mRevision; }

    mutable std::shared_ptr<GpuMesh> gpu;  // the renderer's

private:
    int mRevision = 0;
};

}  // namespace lark
