// Draws a mesh at its object, one material for each sub-mesh.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace lark {

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh);
};

}  // namespace lark
