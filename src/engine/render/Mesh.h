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

class GpuMesh;

class Mesh : public Asset {
public:
    using Asset::Asset;

    // A unit square in the xy plane that faces -z.
    static std::shared_ptr<Mesh> Quad();

    std::vector<Vertex> vertices;
    std::vector<std::vector<uint32_t>> subMeshes;  // three indices a triangle; one list for each material slot
    std::vector<MorphChannel> morphs;
    std::vector<std::string> boneNames;  // empty for a rigid mesh
    std::vector<Mat4> bindPoses;         // from the mesh's space to each bone's

    // Call after changing a mesh that has been drawn.
    void MarkChanged() { ++mRevision; }
    int Revision() const { return mRevision; }

    mutable std::shared_ptr<GpuMesh> gpu;  // the renderer's

private:
    int mRevision = 0;
};

}  // namespace lark
