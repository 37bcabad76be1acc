/*
 * Moves its object towards a point at a fixed offset from the focal point, and turns it to look
 * there. Init takes that offset from where the object stands when a target is first available;
 * Rotate and Zoom then change only the offset, and LateUpdate does the moving. A later target
 * inherits the current offset.
 */
#include "core/anim/ZimoSceneObjectFollow.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"

namespace lark {

void ZimoSceneObjectFollow::SetFollowTarget(Handle<SceneObject> target, Vec3 focalPointOffset) {
    mFollowTrans = target;
    mFollowFocalPointOffset = focalPointOffset;
}

bool ZimoSceneObjectFollow::Init() {
    if (mExpectedTargetTrans) return true;
    if (!mFollowTrans) return false;
    mExpectedTargetTrans = CreateObject("_follow_target_object").SetPosition(Object().Position());
    // Having been kept across levels, the marker needs the explicit Destroy in OnDestroy.
    mExpectedTargetTrans->KeepAcrossLevels();
    mFollowPos = mFollowTrans->Position() + mFollowFocalPointOffset;
    mExpectedOffset = Object().Position() - mFollowPos;
    mExpectedDistance = glm::length(mExpectedOffset);
    return true;
}

void ZimoSceneObjectFollow::LateUpdate() {
    if (!mFollowTrans || !Init()) return;
    mFollowPos = mFollowTrans->Position() + mFollowFocalPointOffset;
    mExpectedTargetTrans->SetPosition(UnobstructedPosition());
    // Covers a share of the remaining way: at 4 and a frame of .02 seconds, 8 percent.
    Object().SetPosition(Lerp(Object().Position(), mExpectedTargetTrans->Position(), followDumpping * Time::Delta()));
    Object().LookAt(mFollowPos);
}

Vec3 ZimoSceneObjectFollow::UnobstructedPosition() const {
    if (mExpectedDistance == 0) return mFollowPos;
    // Casts from the focal point outwards. With a distance of 15 and a wall at 6, the camera goes
    // to 6; the expected distance stays 15, so it moves back out once the view is free.
    const auto hit =
        Raycast({mFollowPos, mExpectedOffset / mExpectedDistance}, obstructionLayerMask, mExpectedDistance);
    return hit && hit->object.Get() != mFollowTrans.Get() ? hit->point : mFollowPos + mExpectedOffset;
}

void ZimoSceneObjectFollow::Rotate(Vec2 degrees) {
    if (!Init()) return;
    const Quat yaw = AngleAxis(degrees.x, kUp);
    const Vec3 turned = yaw * mExpectedOffset;
    const Vec3 pitched = AngleAxis(degrees.y, yaw * Object().Right()) * turned;
    // Measured against the horizontal direction before pitching, so going over the top shows: 80
    // degrees raised by 20 reads as 100, not as 80 on the far side.
    const float elevation = std::copysign(AngleBetween({turned.x, 0, turned.z}, pitched), pitched.y);
    // Checks only the limit it is moving towards, so an offset that began outside can come back.
    const bool tooFar = degrees.y > 0 ? elevation > rotationElevationAngleMax : elevation < rotationElevationAngleMin;
    ResetExpectedPosition(tooFar ? turned : pitched);
}

void ZimoSceneObjectFollow::Zoom(float distanceChange) {
    if (distanceChange == 0 || !Init() || mExpectedDistance == 0) return;
    mExpectedDistance = std::clamp(mExpectedDistance + distanceChange, followDistanceMin, followDistanceMax);
    ResetExpectedPosition(mExpectedOffset);
}

void ZimoSceneObjectFollow::ResetExpectedPosition(Vec3 offset) {
    if (offset != Vec3(0)) mExpectedOffset = glm::normalize(offset) * mExpectedDistance;
    mExpectedTargetTrans->SetPosition(mFollowPos + mExpectedOffset);
}

void ZimoSceneObjectFollow::OnDestroy() {
    if (mExpectedTargetTrans) mExpectedTargetTrans->Destroy();
}

}  // namespace lark
