#include "engine/assets/Model.h"
#include "engine/anim/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace lark {
namespace {

using ObjectsByName = std::map<std::string, Handle<SceneObject>>;

// What an object was built from. Its meshes and clips are held anyway; holding the model too spares the next scene that
// builds one reading and building the same file again after a purge.
class BuiltFrom : public Component {
public:
    std::vector<std::shared_ptr<const Model>> models;
};

std::vector<MaterialRef> MakeMaterials(const std::vector<MaterialRecipe>& recipes) {
    std::vector<MaterialRef> materials;
    for (const MaterialRecipe& recipe : recipes) {
        const MaterialRef& material = materials.emplace_back(Material::Make(recipe));
        if (recipe.embeddedTexture) material->SetMainTexture(recipe.embeddedTexture);
    }
    return materials;
}

void AddRenderer(SceneObject& object, const ModelNode& node, ObjectsByName& bonesByName) {
    const bool deforms = !node.mesh->boneNames.empty() || !node.mesh->morphs.empty();
    MeshRenderer& renderer = deforms ? object.Add<SkinnedMeshRenderer>() : object.Add<MeshRenderer>();
    renderer.SetMesh(node.mesh);
    renderer.SetMaterials(MakeMaterials(node.materials));
    if (!deforms) return;

    std::vector<Handle<SceneObject>> bones;
    for (const std::string& name : node.mesh->boneNames) bones.push_back(bonesByName[name]);
    static_cast<SkinnedMeshRenderer&>(renderer).SetBones(std::move(bones));
}

}  // namespace

void Model::Build(SceneObject& root) const {
    std::vector<SceneObject*> objects;
    ObjectsByName bonesByName;
    for (const ModelNode& node : nodes) {
        SceneObject& object = (node.parent < 0 ? root : *objects.at(node.parent)).AddChild(node.name);
        object.SetLocalPosition(node.position).SetLocalRotation(node.rotation).SetLocalScale(node.scale);
        objects.push_back(&object);
        // A mesh is often named after its bone.
        if (!node.mesh || !bonesByName.contains(node.name)) bonesByName[node.name] = object;
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].mesh) AddRenderer(*objects[i], nodes[i], bonesByName);
    }
    for (const auto& clip : clips) root.GetOrAdd<Animator>().AddClip(clip);
    if (auto model = weak_from_this().lock()) root.GetOrAdd<BuiltFrom>().models.push_back(std::move(model));
}

}  // namespace lark
