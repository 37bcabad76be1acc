/*
 * Turns one glTF mesh, with an optional skin, into an engine mesh with a single vertex list.
 * ReadMesh reads the skin first, because the bone names decide whether weights and joints are
 * read. Primitives with the same attributes and morph targets share one range of vertices; each
 * new set is appended by ReadVertices, and ReadMorphs then lengthens the morphs to match. Indices
 * in the file count from the start of their range and are moved by its first vertex, both for the
 * mesh itself and for its levels of detail.
 */
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "engine/assets/BadData.h"
#include "engine/assets/gltf/Conventions.h"
#include "engine/assets/gltf/Document.h"

namespace lark::gltf {
namespace {

using Attributes = std::map<std::string, int>;

// A vertex keeps a bone's number in a byte, so 255 is the highest that fits.
constexpr size_t kMaxBones = 256;

// The vertices that one or more primitives draw from.
struct VertexRange {
    size_t first = 0, count = 0;
};

void ReadSkin(Document& document, const tinygltf::Skin& skin, Mesh& mesh) {
    Demand(skin.joints.size() <= kMaxBones, "a skin has too many bones");
    for (const int joint : skin.joints) mesh.boneNames.push_back(document.NodeName(joint));
    // A skin without matrices keeps these identities, as the format prescribes.
    mesh.bindPoses.assign(skin.joints.size(), Mat4(1));
    if (skin.inverseBindMatrices < 0) return;

    const std::vector<float> matrices = document.Floats(skin.inverseBindMatrices, 16);
    // Surplus matrices are ignored; too few would make the loop read past the end.
    Demand(matrices.size() >= 16 * skin.joints.size(), "a skin lacks bind poses");
    for (size_t i = 0; i < skin.joints.size(); ++i) mesh.bindPoses[i] = Mirror(glm::make_mat4(&matrices[16 * i]));
}

// Calls store(index of the mesh's vertex, value) throughout the range, if there is such an attribute.
template <class Store>
void ReadAttribute(Document& document, const Attributes& attributes, const char* name, VertexRange range, Store store) {
    const auto found = attributes.find(name);
    // An attribute that the primitive lacks leaves the vertices as they are.
    if (found == attributes.end()) return;
    const std::vector<Vec4> values = document.Vectors(found->second);
    Demand(values.size() == range.count, "vertex attributes differ in length");
    for (size_t i = 0; i < values.size(); ++i) store(range.first + i, values[i]);
}

VertexRange ReadVertices(Document& document, const Attributes& attributes, Mesh& mesh) {
    Demand(attributes.contains("POSITION"), "a primitive has no positions");
    std::vector<Vertex>& vertices = mesh.vertices;
    const VertexRange range{vertices.size(), document.File().accessors.at(attributes.at("POSITION")).count};
    // The count is the file's claim, so it is paid for before the memory is taken; ReadAttribute
    // later holds the data to it.
    document.Spend(range.count, sizeof(Vertex));
    vertices.resize(range.first + range.count);

    const auto read = [&](const char* name, auto store) { ReadAttribute(document, attributes, name, range, store); };
    read("POSITION", [&](size_t i, Vec3 value) { vertices[i].position = Mirror(value); });
    read("NORMAL", [&](size_t i, Vec3 value) { vertices[i].normal = Mirror(value); });
    read("_FLOW", [&](size_t i, Vec3 value) { vertices[i].flow = Mirror(value); });
    read("TEXCOORD_0", [&](size_t i, Vec2 value) { vertices[i].uv = FlipV(value); });
    read("COLOR_0", [&](size_t i, Vec4 value) { vertices[i].color = value; });
    if (mesh.boneNames.empty()) return range;

    // Weights come before joints, because the check of the joints looks at them.
    read("WEIGHTS_0", [&](size_t i, Vec4 value) { vertices[i].weights = value; });
    read("JOINTS_0", [&](size_t i, Vec4 joints) {
        for (int j = 0; j < 4; ++j) {
            // A slot without weight may hold any number: with 4 bones, joints (3, 9, 0, 0) and
            // weights (1, 0, 0, 0) pass, since the 9 is never used.
            if (vertices[i].weights[j] == 0) continue;
            Demand(joints[j] >= 0 && joints[j] < float(mesh.boneNames.size()), "a vertex follows an unknown bone");
            vertices[i].bones[j] = uint8_t(joints[j]);
        }
    });
    return range;
}

// Runs for a range without targets too, so that each channel stays as long as the vertex list.
// After 100 vertices with two targets and 50 with one, both channels are 150 long, and the second
// has zero offsets from 100 on.
void ReadMorphs(Document& document, const std::vector<Attributes>& targets, VertexRange range, Mesh& mesh) {
    mesh.morphs.resize(std::max(mesh.morphs.size(), targets.size()));
    for (size_t channel = 0; channel < mesh.morphs.size(); ++channel) {
        MorphChannel& morph = mesh.morphs[channel];
        const Attributes target = channel < targets.size() ? targets[channel] : Attributes();
        // Pays for the added vertices, with room for normals; the 1 makes a channel cost something
        // even when the range is empty.
        document.Spend(mesh.vertices.size() - morph.positions.size() + 1, 2 * sizeof(Vec3));
        morph.positions.resize(mesh.vertices.size());
        // One target with normals gives the channel normals throughout, zero where other ranges
        // have none.
        if (target.contains("NORMAL") || !morph.normals.empty()) morph.normals.resize(mesh.vertices.size());
        ReadAttribute(document, target, "POSITION", range, [&](size_t i, Vec3 v) { morph.positions[i] = Mirror(v); });
        ReadAttribute(document, target, "NORMAL", range, [&](size_t i, Vec3 v) { morph.normals[i] = Mirror(v); });
    }
}

std::vector<uint32_t> ReadIndices(Document& document, int accessor, VertexRange range) {
    std::vector<uint32_t> triangles;
    for (const float index : document.Floats(accessor, 1)) {
        // In a range that starts at 100 and holds 50 vertices, index 2 becomes 102 and index 50 is
        // refused.
        Demand(index >= 0 && index < float(range.count), "an index is out of range");
        triangles.push_back(uint32_t(range.first) + uint32_t(index));
    }
    // TurnRound works on whole triangles, so this check goes before it.
    Demand(triangles.size() % 3 == 0, "a triangle is incomplete");
    TurnRound(triangles);
    return triangles;
}

std::vector<uint32_t> ReadTriangles(Document& document, const tinygltf::Primitive& primitive, VertexRange range) {
    // Strips, fans, lines and points are refused.
    Demand(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a primitive is not made of triangles");
    if (primitive.indices >= 0) return ReadIndices(document, primitive.indices, range);
    document.Spend(range.count, sizeof(uint32_t));
    std::vector<uint32_t> triangles(range.count);
    std::iota(triangles.begin(), triangles.end(), uint32_t(range.first));
    return triangles;
}

// Our own levels of detail; a file without them is drawn at its one level.
void ReadLevels(Document& document, const nlohmann::json& levels, std::span<const VertexRange> ranges, Mesh& mesh) {
    // Starting from 0 refuses a negative error too. Errors of 0.1, 0.1, 0.5 pass; 0.5, 0.1 do not.
    float error = 0;
    for (const nlohmann::json& description : levels) {
        const nlohmann::json& indices = MemberOf(description, "indices");
        // Lists and primitives are matched by position, since each list counts from its own
        // primitive's range.
        Demand(indices.is_array() && indices.size() == ranges.size(), "a level of detail lacks primitives");
        MeshLevel& level = mesh.levels.emplace_back();
        level.error = MemberOf(description, "error").get<float>();
        Demand(std::isfinite(level.error) && level.error >= error, "levels of detail are out of order");
        error = level.error;
        for (size_t i = 0; i < ranges.size(); ++i)
            level.subMeshes.push_back(ReadIndices(document, indices[i].get<int>(), ranges[i]));
    }
}

void FaceNormals(const std::vector<uint32_t>& triangles, std::vector<Vertex>& vertices) {
    for (size_t i = 0; i < triangles.size(); i += 3) {
        Vertex &a = vertices[triangles[i]], &b = vertices[triangles[i + 1]], &c = vertices[triangles[i + 2]];
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area faces nowhere and leaves its vertices alone. A vertex shared by
        // several triangles takes the normal of the last one that has an area.
        if (std::isnormal(glm::length(facing))) a.normal = b.normal = c.normal = glm::normalize(facing);
    }
}

}  // namespace

std::shared_ptr<Mesh> ReadMesh(Document& document, int index, int skin) {
    const tinygltf::Mesh& source = document.File().meshes.at(index);
    auto mesh = std::make_shared<Mesh>(source.name);
    if (skin >= 0) ReadSkin(document, document.File().skins.at(skin), *mesh);

    // Keyed by accessor numbers: three primitives over the same 500 vertices add 500 to the mesh,
    // not 1500.
    std::map<std::pair<Attributes, std::vector<Attributes>>, VertexRange> ranges;
    std::vector<VertexRange> rangeOfPrimitive;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        const auto [known, isNew] = ranges.try_emplace({primitive.attributes, primitive.targets});
        VertexRange& range = known->second;
        if (isNew) {
            range = ReadVertices(document, primitive.attributes, *mesh);
            ReadMorphs(document, primitive.targets, range, *mesh);
        }
        // One entry for each primitive, repeated when a range is shared, because ReadLevels goes
        // by the primitive's position.
        rangeOfPrimitive.push_back(range);
        mesh->subMeshes.push_back(ReadTriangles(document, primitive, range));
        // Comes after the triangles are read, as their indices already count from the start of the
        // mesh.
        if (!primitive.attributes.contains("NORMAL")) FaceNormals(mesh->subMeshes.back(), mesh->vertices);
    }

    const nlohmann::json& extras = document.Extras("meshes", index);
    const nlohmann::json& names = MemberOf(extras, "targetNames");
    // Names go by position; surplus ones are dropped, and morphs beyond them are left unnamed.
    for (size_t i = 0; i < std::min(names.size(), mesh->morphs.size()); ++i) mesh->morphs[i].name = names.at(i);
    ReadLevels(document, MemberOf(extras, "levels"), rangeOfPrimitive, *mesh);
    return mesh;
}

}  // namespace lark::gltf
