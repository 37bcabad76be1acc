/*
 * Each frame it projects the followed object to the screen and back into the button camera's
 * world.
 */
#include "publisher/components/UpdateCrossButtonPos.h"

#include "engine/ui/Layout.h"

namespace lark {

void UpdateCrossButtonPos::SetFollowPos(Handle<SceneObject> follower, const Handle<Camera>& camera) {
    followTarget = std::move(follower);
    mainCamera = camera ? camera : Camera::Main();
}

void UpdateCrossButtonPos::OnFirstFrame() {
    if (const auto canvas = Object().GetInParents<UiRoot>()) renderCamera = canvas->Object().GetInChildren<Camera>();
}

void UpdateCrossButtonPos::Update() {
    if (!followTarget || !buttonTarget || !renderCamera || !mainCamera) return;
    const Vec3 point = renderCamera->ScreenToWorldPoint(mainCamera->WorldToScreenPoint(followTarget->Position()));
    buttonTarget->SetPosition({point.x, point.y, 0});
    // The distance is held between 1 and 3: a z of 2.6 gives 2 and a scale of 2.2, and the scale
    // stays within 1.1 and 3.3.
    buttonTarget->SetLocalScale(Vec3(1.1f * std::clamp(std::abs(point.z - .6f), 1.f, 3.f)));
}

}  // namespace lark
