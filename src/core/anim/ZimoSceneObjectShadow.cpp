/*
 * Copies the root bone's horizontal movement while keeping its own height, so that the shadow
 * doesn't hop with the character.
 */
#include "core/anim/ZimoSceneObjectShadow.h"

namespace lark {

void ZimoSceneObjectShadow::SetIsTiptoe(bool isTiptoe) {
    // The lift is relative, so repeating the same state must not add it again.
    if (std::exchange(mIsTiptoe, isTiptoe) == isTiptoe) return;
    const Vec3 lift = kUp * (isTiptoe ? tiptoeHeight : -tiptoeHeight);
    Object().SetLocalPosition(Object().LocalPosition() + lift);
    mShadowOffsetPos += lift;
}

void ZimoSceneObjectShadow::OnFirstFrame() {
    if (followingRootTrans) mShadowOffsetPos = Object().LocalPosition() - followingRootTrans->LocalPosition();
    Object().SetLocalScale(Vec3(1));
}

void ZimoSceneObjectShadow::Update() {
    if (!followingRootTrans) return;
    // Only x and z of this are used.
    const Vec3 below = followingRootTrans->LocalPosition() + mShadowOffsetPos;
    Object().SetLocalPosition({below.x, Object().LocalPosition().y, below.z});
}

}  // namespace lark
