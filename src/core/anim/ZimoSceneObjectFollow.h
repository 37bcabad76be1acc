// A follow camera: its object trails a target at a distance, stays in front of obstacles, and can be orbited and
// zoomed.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class ZimoSceneObjectFollow : public Component {
public:
    float followDistanceMin = 10, followDistanceMax = 20;
    float followDumpping = 4;  // how fast it closes in
    float rotationElevationAngleMin = -20, rotationElevationAngleMax = 85;
    LayerMask obstructionLayerMask = 0;

    void SetFollowTarget(Handle<SceneObject> target, Vec3 focalPointOffset);
    // x turns about the vertical; y pitches, unless that would pass a limit.
    void Rotate(Vec2 degrees);
    void Zoom(float distanceChange);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool Init();
    void ResetExpectedPosition(Vec3 offset);
    Vec3 UnobstructedPosition() const;

    Handle<SceneObject> mFollowTrans;
    Vec3 mFollowFocalPointOffset{0};
    Vec3 mFollowPos{0};       // the focal point
    Vec3 mExpectedOffset{0};  // from there
    float mExpectedDistance = 0;
    Handle<SceneObject> mExpectedTargetTrans;  // marks where it is heading; there once it is set up
};

}  // namespace lark
