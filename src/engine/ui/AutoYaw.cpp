/*
 * Maps the object's horizontal place in the viewport to -1..1 and yaws it by that share of
 * degreesAtEdge.
 */
#include "engine/ui/AutoYaw.h"

#include "engine/render/Camera.h"

namespace lark {

void AutoYaw::LateUpdate() {
    const Handle<Camera> camera = Camera::ForLayer(Object().Layer());
    if (!camera) return;
    // An x of 0.75 gives 0.5, or 10 degrees by default; beyond the edges the angle stays at its
    // limit.
    const float across = Clamp01(camera->WorldToViewportPoint(Object().Position()).x) * 2 - 1;
    Object().SetLocalEuler({0, across * degreesAtEdge, 0});
}

}  // namespace lark
