/*
 * Adds its mesh, if set, as a rigid draw posed by the object's matrix.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace lark {

void MeshRenderer::Collect(const Camera&, DrawList& list) {
    if (mMesh) list.AddMesh(*mMesh, SharedMaterials(), {&Object().LocalToWorld(), 1});
}

}  // namespace lark
