/*
 * Remembers where the root rests, both in the world and in its camera's viewport. When
 * evadedOffset changes, which a clip does through the setter from FindProperty, Update adds it to
 * the resting viewport point and converts the sum back to a world position.
 */
#include "core/effects/GameSceneContentAutoEvade.h"

#include "core/ZimoGlobalDefs.h"
#include "engine/render/Camera.h"

namespace lark {

void GameSceneContentAutoEvade::SetEvadedRootTrans(Handle<SceneObject> root) {
    evadedRootTrans = root;
    if (!root) return;
    mEvadedRootOriginPos = root->Position();
    // Without a camera for the root's layer, Update leaves the root alone.
    mEvadedRootInCamera = Camera::ForLayer(root->Layer());
    if (mEvadedRootInCamera)
        mEvadedRootOriginViewportPoint = mEvadedRootInCamera->WorldToViewportPoint(mEvadedRootOriginPos);
}

PropertySetter GameSceneContentAutoEvade::FindProperty(std::string_view name) {
    if (name != "evadedOffset") return {};
    return [this](Vec4 value) { evadedOffset = value; };
}

void GameSceneContentAutoEvade::OnFirstFrame() {
    if (!evadedRootTrans) SetEvadedRootTrans(Object());
}

void GameSceneContentAutoEvade::Update() {
    if (!evadedRootTrans || !mEvadedRootInCamera || glm::distance(evadedOffset, mLastOffset) < 1e-5f) return;
    const Vec3 aside = ZimoGlobalDefs::GetWorldPosFromViewport(
        *mEvadedRootInCamera, Vec2(mEvadedRootOriginViewportPoint) + evadedOffset, mEvadedRootOriginPos.z);

    Vec3 position = evadedRootTrans->Position();
    // An offset of exactly 0 restores the recorded coordinate instead of a converted one, so no
    // rounding error stays behind.
    if (evadedHorizontally) position.x = evadedOffset.x != 0 ? aside.x : mEvadedRootOriginPos.x;
    if (evadedVertically) position.y = evadedOffset.y != 0 ? aside.y : mEvadedRootOriginPos.y;
    position.z = aside.z;
    evadedRootTrans->SetPosition(position);
    mLastOffset = evadedOffset;
}

}  // namespace lark
