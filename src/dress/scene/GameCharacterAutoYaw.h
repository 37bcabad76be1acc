// Tilts the character root on its object, and turns it towards the viewer as it moves across the screen.
#pragma once

#include "engine/render/Camera.h"

namespace lark {

class GameCharacterAutoYaw : public Component {
public:
    int updateOrder = 0;
    Handle<Camera> uiCamera;  // none: the one that draws its layer
    float yawAmount = 20;     // degrees at the screen's edge
    float xawAmount = 0;      // the tilt

    // At the object's present place on the screen.
    void FaceCamera(float tilt) const {
        if (!uiCamera) return;
        const float across = uiCamera->WorldToViewportPoint(Object().Position()).x * 2 - 1;
        Object().SetLocalEuler({tilt, across * yawAmount, 0});
    }

protected:
    void OnEnable() override {
        if (!uiCamera) uiCamera = Camera::ForLayer(Object().Layer());
    }
    // Late, so that it has the last word in every frame and she never jumps between its tilt and a scene's.
    void LateUpdate() override { FaceCamera(xawAmount); }
    void OnDisable() override { Object().SetLocalRotation(kNoRotation); }
};

}  // namespace lark
