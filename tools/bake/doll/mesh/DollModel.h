// Turns the skeleton and modelled shapes into the engine's models.
#pragma once

#include <span>

#include "bake/doll/mesh/Shape.h"
#include "engine/assets/Model.h"

namespace lark::bake {

// The bones alone, as nodes in the order of the skeleton.
Model SkeletonModel();

// One sub-mesh for each shape, bound to just the bones that they use.
std::shared_ptr<Mesh> SkinnedMesh(const std::string& name, std::span<const Shape> shapes);

// Gives a mesh that lies on the face `count` of the face's morph channels, from `first` on.
void AddFaceMorphs(Mesh& mesh, int first, int count);

}  // namespace lark::bake
