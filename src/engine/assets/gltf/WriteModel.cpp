/*
 * Writes a Model as one binary glTF file. ModelWriter gathers nodes, meshes, skins and animations
 * in mFile and their raw numbers in mData, which becomes the buffer at the end. Nodes are added
 * first, since skins and animation tracks find theirs by name; meshes with their skins follow, and
 * clips come last, because a skin may add nodes. Geometry passes through the same Mirror, FlipV
 * and TurnRound as on the way in. What the format has no place for, such as eased keys or shader
 * properties, goes into extras under the names that the reader looks up.
 */
#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>
#include <sstream>

#include "engine/assets/Model.h"
#include "engine/assets/gltf/Conventions.h"

namespace lark {
namespace gltf {
namespace {

using tinygltf::Value;
using Attributes = std::map<std::string, int>;

constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;

// Returns the new element's index, which is how the parts of a glTF file refer to each other.
template <class T>
int Append(std::vector<T>& list, T element) {
    list.push_back(std::move(element));
    return int(list.size()) - 1;
}

template <class List, class Convert>
auto Converted(const List& list, Convert convert) {
    // list[0] is named for its type and not evaluated, so the list may be empty.
    std::vector<decltype(convert(list[0]))> converted;
    converted.reserve(list.size());
    for (const auto& element : list) converted.push_back(convert(element));
    return converted;
}

Value ToValue(float number) { return Value(double(number)); }
Value ToValue(const std::string& text) { return Value(text); }
Value ToValue(Color c) { return Value(Value::Array{ToValue(c.r), ToValue(c.g), ToValue(c.b), ToValue(c.a)}); }

// Stands below the other overloads because a call with a plain float finds just those declared
// before the template.
template <class T>
Value ToValue(const std::map<std::string, T>& properties) {
    Value::Object object;
    for (const auto& [name, property] : properties) object[name] = ToValue(property);
    return Value(std::move(object));
}

class ModelWriter {
public:
    // A writer serves for one model: the data is moved out at the end, while the accessors'
    // indices stay behind.
    std::string Write(const Model& model) {
        mFile.asset.version = "2.0";
        mFile.scenes.emplace_back().name = "scene";
        mFile.defaultScene = 0;
        // Keeps the model's order, so that index i means the same node in both lists. Nodes that
        // skins and clips need are appended after these.
        for (const ModelNode& node : model.nodes) AddNode(node);
        // A second pass, because a skin's bones may stand later in the list than the mesh that
        // uses them.
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            const ModelNode& node = model.nodes[i];
            // An empty mesh has no bounds for AddPositions to give, so its node is written without
            // it.
            if (!node.mesh || node.mesh->vertices.empty()) continue;
            const int skin = AddSkin(*node.mesh);
            mFile.nodes[i].skin = skin;
            mFile.nodes[i].mesh = AddMesh(*node.mesh, node.materials);
        }
        for (const auto& clip : model.clips) AddClip(*clip);
        if (!mData.empty()) mFile.buffers.emplace_back().data = std::move(mData);

        std::ostringstream bytes;
        // The two flags ask for compact JSON and for the binary container.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&mFile, bytes, false, true);
        return bytes.str();
    }

private:
    // Equal data is stored once.
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType = kFloat) {
        // The bytes are taken as they lie in memory, so T must be packed just as type and
        // componentType say: a Vec3 of floats takes 12 bytes.
        const std::string bytes(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        // The same bytes under another type need an accessor of their own.
        const auto [known, isNew] = mAccessors.try_emplace({type, componentType, bytes});
        if (!isNew) return known->second;

        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = mData.size();
        view.byteLength = bytes.size();
        mData.insert(mData.end(), bytes.begin(), bytes.end());
        // Pads to a multiple of 4 so that the next view starts aligned: three 16-bit indices take
        // 6 bytes, and (6 + 3) / 4 * 4 = 8. The view keeps its length of 6.
        mData.resize((mData.size() + 3) / 4 * 4);

        tinygltf::Accessor accessor;
        accessor.bufferView = Append(mFile.bufferViews, view);
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return known->second = Append(mFile.accessors, accessor);
    }

    int AddDirections(const std::vector<Vec3>& vectors) {
        return AddAccessor(Converted(vectors, [](Vec3 v) { return Mirror(v); }), TINYGLTF_TYPE_VEC3);
    }

    // The format wants the bounds of positions and of times.
    int AddPositions(const std::vector<Vec3>& positions) {
        // The bounds must be those of the stored numbers, so they are taken after mirroring. An
        // empty list would leave the infinities in place, which Write prevents by skipping empty
        // meshes.
        Vec3 low(INFINITY), high(-INFINITY);
        for (const Vec3& position : positions) {
            low = glm::min(low, Mirror(position));
            high = glm::max(high, Mirror(position));
        }
        const int index = AddDirections(positions);
        // The accessor may be shared with earlier data, but equal numbers have equal bounds.
        mFile.accessors[index].minValues = {low.x, low.y, low.z};
        mFile.accessors[index].maxValues = {high.x, high.y, high.z};
        return index;
    }

    // Needs at least one key, which AddClip sees to. The first and last times serve as bounds, so
    // the keys must be in order of time.
    int AddTimes(const std::vector<AnimationKey>& keys) {
        const int index = AddAccessor(Converted(keys, [](auto& key) { return key.time; }), TINYGLTF_TYPE_SCALAR);
        mFile.accessors[index].minValues = {keys.front().time};
        mFile.accessors[index].maxValues = {keys.back().time};
        return index;
    }

    // Gives three or four components for each key, after the factor has turned the values to the
    // file's axes.
    int AddValues(const std::vector<AnimationKey>& keys, int width, Vec4 factor) {
        const auto values = Converted(keys, [&](auto& key) { return Vec4(key.value) * factor; });
        if (width == 4) return AddAccessor(values, TINYGLTF_TYPE_VEC4);
        return AddAccessor(Converted(values, [](Vec4 value) { return Vec3(value); }), TINYGLTF_TYPE_VEC3);
    }

    // Takes a copy of the list, as TurnRound changes it in place.
    int AddTriangles(std::vector<uint32_t> triangles, size_t vertexCount) {
        TurnRound(triangles);
        // Up to 65534 vertices, the highest index is 65533 and 16 bits do. From 65535 on, 32 bits
        // are used, so the short form never holds 65535, which the format reserves.
        if (vertexCount >= 0xffff)
            return AddAccessor(triangles, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        return AddAccessor(std::vector<uint16_t>(triangles.begin(), triangles.end()), TINYGLTF_TYPE_SCALAR,
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    }

    int AddNode(const ModelNode& source) {
        tinygltf::Node node;
        node.name = source.name;
        const Vec3 t = Mirror(source.position), s = source.scale;
        const Quat r = Mirror(source.rotation);
        node.translation = {t.x, t.y, t.z};
        // Rotation and scale are left out when they do nothing. The file wants w last.
        if (source.rotation != kNoRotation) node.rotation = {r.x, r.y, r.z, r.w};
        if (s != Vec3(1)) node.scale = {s.x, s.y, s.z};

        // Appending may move the nodes in memory, so the parent's list is looked up afterwards. A
        // parent must come before its children, or at() throws.
        const int index = Append(mFile.nodes, node);
        (source.parent < 0 ? mFile.scenes[0].nodes : mFile.nodes.at(source.parent).children).push_back(index);
        // A node without a mesh takes the name over, since bones are such nodes. If a mesh node
        // "Arm" is 2 and a plain "Arm" is 5, the name means 5; in the reverse order it stays with
        // the plain one.
        if (!source.mesh || !mNodesByName.contains(source.name)) mNodesByName[source.name] = index;
        return index;
    }

    int AddSkin(const Mesh& mesh) {
        if (mesh.boneNames.empty()) return -1;
        std::vector<Mat4> poses = Converted(mesh.bindPoses, [](const Mat4& pose) { return Mirror(pose); });
        // Missing bind poses count as identity, and surplus ones are cut off.
        poses.resize(mesh.boneNames.size(), Mat4(1));
        tinygltf::Skin skin;
        for (size_t i = 0; i < poses.size(); ++i) {
            // A bone that no node is named after gets one at its rest place. A bind pose leads
            // from the mesh to the bone, so its inverse leads from the bone to the mesh.
            if (!mNodesByName.contains(mesh.boneNames[i])) {
                tinygltf::Node& bone = mFile.nodes[AddNode({.name = mesh.boneNames[i]})];
                const Mat4 rest = glm::inverse(poses[i]);
                // The format forbids a matrix beside a translation, and AddNode has set one.
                bone.translation.clear();
                bone.matrix.assign(glm::value_ptr(rest), glm::value_ptr(rest) + 16);
            }
            // AddNode has entered the name of a new bone, so a later skin finds the same node.
            skin.joints.push_back(mNodesByName[mesh.boneNames[i]]);
        }
        skin.inverseBindMatrices = AddAccessor(poses, TINYGLTF_TYPE_MAT4);
        return Append(mFile.skins, skin);
    }

    Attributes AddVertices(const Mesh& mesh) {
        const auto column = [&](auto member) { return Converted(mesh.vertices, [=](auto& v) { return v.*member; }); };
        // Tells whether any vertex differs from the default. If none does, the attribute is left
        // out, and ReadVertices then leaves the default in place.
        const auto used = [&](auto member) {
            return std::ranges::any_of(mesh.vertices, [=](auto& v) { return v.*member != Vertex().*member; });
        };
        Attributes attributes;
        attributes["POSITION"] = AddPositions(column(&Vertex::position));
        // Written even if all are at their default, because ReadMesh works out face normals for a
        // primitive without them.
        attributes["NORMAL"] = AddDirections(column(&Vertex::normal));
        if (used(&Vertex::flow)) attributes["_FLOW"] = AddDirections(column(&Vertex::flow));
        if (used(&Vertex::color)) attributes["COLOR_0"] = AddAccessor(column(&Vertex::color), TINYGLTF_TYPE_VEC4);
        if (used(&Vertex::uv))
            attributes["TEXCOORD_0"] = AddAccessor(Converted(column(&Vertex::uv), FlipV), TINYGLTF_TYPE_VEC2);
        if (mesh.boneNames.empty()) return attributes;
        attributes["JOINTS_0"] =
            AddAccessor(column(&Vertex::bones), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        attributes["WEIGHTS_0"] = AddAccessor(column(&Vertex::weights), TINYGLTF_TYPE_VEC4);
        return attributes;
    }

    // Called for each node with a mesh, so a mesh on two nodes is listed twice, while AddAccessor
    // stores its numbers once.
    int AddMesh(const Mesh& source, const std::vector<MaterialRecipe>& materials) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        // The primitives all carry these same attributes and targets, by which ReadMesh knows to
        // read the vertices once.
        primitive.attributes = AddVertices(source);
        // Works on a copy, so that a channel with too few offsets can be filled up: a target must
        // be as long as the vertex list.
        for (MorphChannel morph : source.morphs) {
            morph.positions.resize(source.vertices.size());
            Attributes& target = primitive.targets.emplace_back();
            target["POSITION"] = AddPositions(morph.positions);
            if (!morph.normals.empty()) target["NORMAL"] = AddDirections(morph.normals);
        }

        tinygltf::Mesh mesh;
        mesh.name = source.Name();
        for (size_t i = 0; i < source.subMeshes.size(); ++i) {
            primitive.indices = AddTriangles(source.subMeshes[i], source.vertices.size());
            // -1 stands for no material, which ReadMaterial turns into the plain shader.
            primitive.material = i < materials.size() ? AddMaterial(materials[i]) : -1;
            mesh.primitives.push_back(primitive);
        }
        Value::Object extras;
        // Tells a mesh without any materials from one whose primitives merely lack theirs.
        if (materials.empty()) extras["bare"] = Value(true);
        if (!source.morphs.empty())
            extras["targetNames"] = Value(Converted(source.morphs, [](auto& morph) { return Value(morph.name); }));
        // Coarser levels of detail are index lists over the same vertices, one for each primitive.
        Value::Array levels;
        for (const MeshLevel& level : source.levels) {
            Value::Array indices;
            for (const auto& triangles : level.subMeshes)
                indices.emplace_back(AddTriangles(triangles, source.vertices.size()));
            levels.emplace_back(Value::Object{{"error", ToValue(level.error)}, {"indices", Value(std::move(indices))}});
        }
        if (!levels.empty()) extras["levels"] = Value(std::move(levels));
        if (!extras.empty()) mesh.extras = Value(std::move(extras));
        return Append(mFile.meshes, mesh);
    }

    int AddMaterial(const MaterialRecipe& recipe) {
        tinygltf::Material material;
        material.name = recipe.shader;
        // The "shader" key is what makes ReadMaterial take the recipe from here and not from the
        // standard color.
        material.extras = Value(Value::Object{{"shader", ToValue(recipe.shader)},
                                              {"colors", ToValue(recipe.colors)},
                                              {"floats", ToValue(recipe.floats)},
                                              {"textures", ToValue(recipe.textures)}});
        return Append(mFile.materials, material);
    }

    static bool IsEased(const AnimationTrack& track) {
        return std::ranges::any_of(track.keys, [](const AnimationKey& key) { return key.ease != Ease::Linear; });
    }

    // False for a track that the format has no channel for.
    bool AddChannel(const AnimationTrack& track, tinygltf::Animation& animation) {
        const auto* kind = std::ranges::find(kTransformChannels, track.property, &TransformChannel::property);
        // These refusals come before anything is added, so the animation is untouched when AddClip
        // turns to ExtraTrack instead.
        if (kind == std::end(kTransformChannels) || !mNodesByName.contains(track.target) || IsEased(track))
            return false;
        tinygltf::AnimationSampler sampler;
        sampler.input = AddTimes(track.keys);
        sampler.output = AddValues(track.keys, kind->width, kind->mirror);
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = Append(animation.samplers, sampler);
        channel.target_node = mNodesByName[track.target];
        channel.target_path = kind->path;
        return true;
    }

    // Keeps the values in the engine's own axes and with all four components, since ReadExtraTrack
    // applies no factor. Times and values are named by accessor number, so the bulk stays in the
    // buffer.
    Value ExtraTrack(const AnimationTrack& track) {
        Value::Object object{{"target", ToValue(track.target)},
                             {"property", ToValue(track.property)},
                             {"times", Value(AddTimes(track.keys))},
                             {"values", Value(AddValues(track.keys, 4, Vec4(1)))}};
        // One number for each key, in the same order; without the list, the reader leaves the
        // keys' eases alone.
        if (IsEased(track)) object["eases"] = Value(Converted(track.keys, [](auto& k) { return Value(int(k.ease)); }));
        return Value(std::move(object));
    }

    void AddClip(const AnimationClip& clip) {
        tinygltf::Animation animation;
        animation.name = clip.Name();
        Value::Array tracks, events;
        for (const AnimationTrack& track : clip.tracks) {
            // A track without keys is dropped here, as AddTimes needs a first and a last one.
            if (!track.keys.empty() && !AddChannel(track, animation)) tracks.push_back(ExtraTrack(track));
        }
        for (const AnimationEvent& event : clip.events) {
            events.emplace_back(Value::Object{
                {"time", ToValue(event.time)}, {"message", ToValue(event.message)}, {"text", ToValue(event.text)}});
        }
        Value::Object extras{{"tracks", Value(std::move(tracks))}, {"events", Value(std::move(events))}};
        for (const WrapName& wrap : kWrapNames) {
            if (wrap.mode == clip.wrapMode) extras["wrap"] = Value(std::string(wrap.name));
        }
        animation.extras = Value(std::move(extras));
        // The library leaves out an animation without channels, so such a one holds a new node still.
        if (animation.channels.empty()) {
            // Later clips find the node by its name and share it. ReadChannel skips its channel on
            // the way back.
            if (!mNodesByName.contains(kStillNode)) AddNode({.name = kStillNode});
            // A single key with scale 1 changes nothing about the node.
            AddChannel({kStillNode, "scale", {{0, Vec3(1)}}}, animation);
        }
        mFile.animations.push_back(std::move(animation));
    }

    tinygltf::Model mFile;
    // The bytes of buffer 0, which the views name before it is made.
    std::vector<unsigned char> mData;
    // From type, component type and bytes to the accessor's index.
    std::map<std::tuple<int, int, std::string>, int> mAccessors;
    std::map<std::string, int> mNodesByName;
};

}  // namespace
}  // namespace gltf

std::string WriteGltf(const Model& model) { return gltf::ModelWriter().Write(model); }

}  // namespace lark
