/*
 * Reads the bytes of a glTF file into a Model. ReadGltf hands them to a ModelReader, which fills
 * the model in place. The nodes' parents are worked out and checked first, because Place recurses
 * from a node to its parent and needs a tree without cycles. Nodes then bring in their meshes and
 * materials, with meshes and textures cached so that shared ones are read once, and the clips come
 * last. Malformed data throws, which ends as a line in the log and a null model.
 */
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/BadData.h"
#include "engine/assets/gltf/Conventions.h"
#include "engine/assets/gltf/Document.h"
#include "engine/render/Texture.h"
#include "engine/system/Log.h"

namespace lark {
namespace gltf {
namespace {

// Bounds both the recursion in Place and the walk upwards in FindParents.
constexpr int kMaxDepth = 128;
// Together with the depth, this holds the walks in FindParents to 16384 * 128 steps, about two
// million.
constexpr size_t kMaxNodes = 16384;
// For a material that names none of ours.
constexpr const char* kPlainShader = "Larkspin/Toon";

// Empty when the file leaves them out.
std::vector<float> Numbers(const std::vector<double>& numbers, size_t count) {
    Demand(numbers.empty() || numbers.size() == count, "a vector has the wrong length");
    // NaN fails this comparison as well. The square of 1e18 is 1e36, which a float still holds, so
    // lengths do not overflow.
    Demand(std::ranges::all_of(numbers, [](double n) { return std::abs(n) < 1e18; }), "a number is not finite");
    return {numbers.begin(), numbers.end()};
}

void Decompose(const Mat4& matrix, ModelNode& node) {
    glm::mat3 axes(matrix);
    node.position = matrix[3];
    node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A flattened matrix has no full rotation to recover, and an axis of length 0 would be a
    // divisor below; the node keeps the rotation it had.
    if (glm::determinant(axes) == 0) return;
    // A mirroring matrix is no rotation, so one axis takes the sign. Columns (-2, 0, 0), (0, 1,
    // 0), (0, 0, 1) have determinant -2: the scale becomes (-2, 1, 1) and the axes left over are
    // the identity.
    if (glm::determinant(axes) < 0) node.scale.x = -node.scale.x;
    for (int i = 0; i < 3; ++i) axes[i] /= node.scale[i];
    node.rotation = glm::quat_cast(axes);
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    // The matrix goes first, so any separate parts given beside it replace its own.
    if (const auto m = Numbers(source.matrix, 16); !m.empty()) Decompose(Mirror(glm::make_mat4(m.data())), node);
    if (const auto t = Numbers(source.translation, 3); !t.empty()) node.position = Mirror(Vec3(t[0], t[1], t[2]));
    if (const auto s = Numbers(source.scale, 3); !s.empty()) node.scale = {s[0], s[1], s[2]};
    // The file stores x, y, z, w, while the constructor takes w first.
    if (const auto r = Numbers(source.rotation, 4); !r.empty())
        node.rotation = Mirror(glm::normalize(Quat(r[3], r[0], r[1], r[2])));
}

class ModelReader {
public:
    ModelReader(std::string_view bytes, Model& model) : mDocument(bytes), mFile(mDocument.File()), mModel(model) {}

    void Read() {
        Demand(mFile.nodes.size() <= kMaxNodes, "it has too many nodes");
        FindParents();
        mPlaces.assign(mFile.nodes.size(), -1);
        for (size_t i = 0; i < mFile.nodes.size(); ++i) Place(int(i));
        for (size_t i = 0; i < mFile.animations.size(); ++i) mModel.clips.push_back(ReadClip(mDocument, i));
    }

private:
    void FindParents() {
        mParents.assign(mFile.nodes.size(), -1);
        for (size_t i = 0; i < mFile.nodes.size(); ++i) {
            // The old entry must be -1, so a child listed twice is refused, even under one parent;
            // at() refuses a number outside the list.
            for (const int child : mFile.nodes[i].children)
                Demand(std::exchange(mParents.at(child), int(i)) < 0, "a node has two parents");
        }
        // A walk inside a cycle never meets -1 and so runs into the limit.
        for (int above : mParents) {
            for (int depth = 0; above >= 0; above = mParents[above])
                Demand(++depth < kMaxDepth, "its nodes form a cycle or too deep a tree");
        }
    }

    // Adds the node to the model, after those above it, and tells where.
    int Place(int index) {
        if (mPlaces[index] >= 0) return mPlaces[index];
        const tinygltf::Node& source = mFile.nodes[index];
        // Placing the parent first gives it the lower number. When the file lists a child as 0 and
        // its parent as 1, the model gets the parent as 0 and the child as 1.
        ModelNode node{.name = mDocument.NodeName(index), .parent = mParents[index] < 0 ? -1 : Place(mParents[index])};
        ReadPose(source, node);
        if (source.mesh >= 0) {
            // The skin is part of the key because ReadMesh stores its bone names and bind poses in
            // the mesh.
            std::shared_ptr<Mesh>& mesh = mMeshes[{source.mesh, source.skin}];
            if (!mesh) mesh = ReadMesh(mDocument, source.mesh, source.skin);
            node.mesh = mesh;
            node.materials = ReadMaterials(source.mesh);
        }
        mModel.nodes.push_back(std::move(node));
        return mPlaces[index] = int(mModel.nodes.size()) - 1;
    }

    std::vector<MaterialRecipe> ReadMaterials(int mesh) {
        constexpr size_t kBytesAProperty = 256;
        std::vector<MaterialRecipe> recipes;
        // The writer marks a mesh that had no materials, which would otherwise come back with a
        // recipe for each primitive.
        if (MemberOf(mDocument.Extras("meshes", mesh), "bare") == true) return recipes;
        for (const tinygltf::Primitive& primitive : mFile.meshes[mesh].primitives) {
            const MaterialRecipe& recipe = recipes.emplace_back(ReadMaterial(primitive.material));
            // Nodes that share a mesh still get recipes of their own, so these are counted each
            // time: two colors and one float cost 4 * 256 = 1024 bytes.
            mDocument.Spend(1 + recipe.colors.size() + recipe.floats.size() + recipe.textures.size(), kBytesAProperty);
        }
        return recipes;
    }

    MaterialRecipe ReadMaterial(int index) {
        if (index < 0) return {kPlainShader};
        const nlohmann::json& extras = mDocument.Extras("materials", index);
        const auto& surface = mFile.materials.at(index).pbrMetallicRoughness;
        MaterialRecipe recipe{kPlainShader};
        // A recipe of our own takes the place of the standard color.
        if (extras.contains("shader")) {
            recipe = ParseMaterialRecipe(extras);
        } else if (const auto c = Numbers(surface.baseColorFactor, 4); !c.empty()) {
            // Linear 0.5 becomes about 0.73. Alpha is not converted.
            const auto fromLinear = [](float channel) { return std::pow(Clamp01(channel), 1 / 2.2f); };
            recipe.colors["_Color"] = {fromLinear(c[0]), fromLinear(c[1]), fromLinear(c[2]), c[3]};
        }
        if (surface.baseColorTexture.index >= 0) recipe.embeddedTexture = ReadTexture(surface.baseColorTexture.index);
        return recipe;
    }

    TextureRef ReadTexture(int index) {
        TextureRef& texture = mTextures[index];
        if (texture) return texture;
        const tinygltf::Texture& source = mFile.textures.at(index);
        const tinygltf::Image& picture = mFile.images.at(source.source);
        auto image = DecodeImage(mDocument.ViewBytes(picture.bufferView), mModel.Name());
        Demand(image.has_value(), "a texture is damaged");
        mDocument.Spend(image->pixels.size(), sizeof(Color32));
        texture = std::make_shared<Texture>(std::move(*image), picture.name);
        texture->mipmaps = true;
        // Repeat is the format's default. Just the horizontal mode is looked at, and mirrored
        // repeat counts as repeat.
        if (source.sampler < 0 || mFile.samplers.at(source.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE)
            texture->wrap = Texture::Wrap::Repeat;
        return texture;
    }

    // Must stand before mFile, which refers into it, as members are initialized in the order of
    // their declaration.
    Document mDocument;
    const tinygltf::Model& mFile;
    Model& mModel;
    std::vector<int> mParents, mPlaces;                            // by the file's node
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> mMeshes;  // by mesh and skin
    std::map<int, TextureRef> mTextures;
};

}  // namespace
}  // namespace gltf

std::shared_ptr<Model> ReadGltf(std::string_view bytes, const std::string& name) try {
    auto model = std::make_shared<Model>(name);
    gltf::ModelReader(bytes, *model).Read();
    return model;
} catch (const std::exception& error) {
    Log::Error("Cannot read the model {}: {}", name, error.what());
    return nullptr;
}

}  // namespace lark
