// What a glTF file holds, in the engine's space: a tree of nodes with meshes, materials and clips.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/Mesh.h"

namespace lark {

class SceneObject;
class Texture;

// A material by names, before anything is loaded.
struct MaterialRecipe {
    std::string shader;
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> textures;  // property to resource name
    std::shared_ptr<Texture> embeddedTexture;     // the main texture, where an artist's file brings its own
};

struct ModelNode {
    std::string name;
    int parent = -1;  // an earlier node, or -1 at the top
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::shared_ptr<Mesh> mesh;             // its bones are nodes of the model, by name
    std::vector<MaterialRecipe> materials;  // one for each sub-mesh, or none
};

class Model : public Asset, public std::enable_shared_from_this<Model> {
public:
    using Asset::Asset;
    static std::shared_ptr<Model> LoadResource(const std::string& name);

    // Makes the nodes below `root`, with their renderers, and gives `root` an Animator with the clips, if any. The
    // model stays loaded for as long as `root` lives.
    void Build(SceneObject& root) const;
    // The first mesh, for a garment that is bound to another model's bones.
    std::shared_ptr<Mesh> FirstMesh() const;

    std::vector<ModelNode> nodes;
    std::vector<std::shared_ptr<AnimationClip>> clips;
};

// Binary glTF 2.0, on any thread. A malformed file is logged under `name` and gives none. Bones that are no nodes of
// the model are written as further nodes, in their bind pose.
std::shared_ptr<Model> ReadGltf(std::string_view bytes, const std::string& name);
std::string WriteGltf(const Model& model);

}  // namespace lark
