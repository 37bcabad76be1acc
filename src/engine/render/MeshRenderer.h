// Draws a mesh at its object, one material for each sub-mesh.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace lark {

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mMesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mMesh = std::move(mesh); }

    void Collect(const Camera& camera, DrawList& list) override;

private:
    std::shared_ptr<Mesh> mMesh;
};

}  // namespace lark
