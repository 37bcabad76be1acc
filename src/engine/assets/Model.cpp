/*
 * Reads a model from a .glb resource and finds its first mesh. Null stands for a missing or
 * malformed file, or for a model without meshes.
 */
#include "engine/assets/Model.h"

#include "engine/assets/Resources.h"

namespace lark {

std::shared_ptr<Model> Model::LoadResource(const std::string& name) {
    const auto bytes = Resources::Read(name, ".glb");
    return bytes ? ReadGltf(*bytes, name) : nullptr;
}

std::shared_ptr<Mesh> Model::FirstMesh() const {
    const auto found = std::ranges::find_if(nodes, [](const ModelNode& node) { return node.mesh != nullptr; });
    return found == nodes.end() ? nullptr : found->mesh;
}

}  // namespace lark
