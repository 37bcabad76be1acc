/*
 * Turns shapes modelled in doll space into a mesh that the engine can skin. Vertices go in shape
 * after shape, and the bones they lean on join the mesh's own short list as they are first met.
 * Face morphs are sampled from the finished vertices, so they come last.
 */
#include "bake/doll/mesh/DollModel.h"

#include "bake/doll/figure/Face.h"
#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/rig/DollPose.h"

namespace lark::bake {
namespace {

// Bones are matched by name. The name and the bind pose are added together, so one index serves
// both lists. The bind pose is a bare shift because the doll's bones are unturned at rest.
uint8_t PlaceOfBone(Mesh& mesh, int bone) {
    const std::string& name = Skeleton()[bone].name;
    const size_t place = std::ranges::find(mesh.boneNames, name) - mesh.boneNames.begin();
    if (place == mesh.boneNames.size()) {
        mesh.boneNames.push_back(name);
        mesh.bindPoses.push_back(Shift(-Pivot(bone)));
    }
    return place;
}

Vertex BoundVertex(const ShapeVertex& from, Mesh& mesh) {
    Vertex vertex{from.position, from.normal, from.flow, from.uv, clamp(from.color, 0.f, 1.f)};
    for (int i = 0; i < 4; ++i) {
        vertex.weights[i] = std::max(from.weights.shares[i], 0.f);
        // A share of zero or less adds no bone to the mesh's list.
        if (vertex.weights[i] > 0) vertex.bones[i] = PlaceOfBone(mesh, from.weights.bones[i]);
    }
    return vertex;
}

}  // namespace

Model SkeletonModel() {
    Model model("heroine");
    const LocalPose pose = BindPose();
    for (int bone = 0; bone < Bone::kCount; ++bone)
        model.nodes.push_back({Skeleton()[bone].name, Skeleton()[bone].parent, pose[bone].position});
    return model;
}

std::shared_ptr<Mesh> SkinnedMesh(const std::string& name, std::span<const Shape> shapes) {
    auto mesh = std::make_shared<Mesh>(name);
    for (const Shape& shape : shapes) {
        // Triangles count from their own shape's first vertex, so they are moved on by those
        // already in the mesh.
        const uint32_t first = mesh->vertices.size();
        for (const ShapeVertex& vertex : shape.vertices) mesh->vertices.push_back(BoundVertex(vertex, *mesh));
        std::vector<uint32_t>& indices = mesh->subMeshes.emplace_back();
        for (glm::uvec3 triangle : shape.triangles)
            indices.insert(indices.end(), {first + triangle.x, first + triangle.y, first + triangle.z});
    }
    return mesh;
}

void AddFaceMorphs(Mesh& mesh, int first, int count) {
    for (int morph = first; morph < first + count; ++morph) {
        MorphChannel& channel = mesh.morphs.emplace_back(MorphChannel{NameOfMorph(morph)});
        // The position is taken into face units about eye height; the offset is a difference, so
        // it is only scaled back.
        for (const Vertex& vertex : mesh.vertices)
            channel.positions.push_back(MorphOffset(morph, (vertex.position - kUp * kEyeHeight) / kFaceUnit) *
                                        kFaceUnit);
    }
}

}  // namespace lark::bake
