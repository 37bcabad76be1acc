// Keeps a campaign's close button over a moving object, larger the further away that is.
#pragma once

#include "engine/render/Camera.h"

namespace lark {

class UpdateCrossButtonPos : public Component {
public:
    Handle<Camera> renderCamera;  // draws the button
    Handle<Camera> mainCamera;    // sees the followed object
    Handle<SceneObject> followTarget, buttonTarget;

    // Without a camera, the main one.
    void SetFollowPos(Handle<SceneObject> follower, const Handle<Camera>& camera = {});

protected:
    void OnFirstFrame() override;
    void Update() override;
};

}  // namespace lark
