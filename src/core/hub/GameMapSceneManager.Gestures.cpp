/*
 * Lets the fingers move and scale the town, within limits that keep it covering the screen. Drags
 * and pinches both end in FollowFingers, which turns finger positions into steps and hands them to
 * UpdateFingerGestureTransform. The limits come from InitFingerGesture, which has to run after
 * mFingerGestureTrans is set and before the first gesture.
 */
#include "core/hub/GameMapSceneManager.h"

#include "core/GameMainController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Shared.h"
#include "engine/system/Application.h"
#include "platform/GamePluginManager.h"

namespace lark {

void GameMapSceneManager::InitSceneGestureTypes() {
    GameSceneManagerBase::InitSceneGestureTypes();
    mValidGestureTypes |= ZimoGestureType::Tap | ZimoGestureType::Drag | ZimoGestureType::Pinch;
}

bool GameMapSceneManager::ProcessSceneDragAfterBase(const DragGesture& gesture) {
    if (GameSceneManagerBase::ProcessSceneDragAfterBase(gesture)) return true;
    FollowFingers(ZimoGestureType::Drag, gesture.phase, gesture.position, 1, mFingerGestureTrans->LocalScale().x);
    return true;
}

bool GameMapSceneManager::ProcessScenePinchAfterBase(const PinchGesture& gesture) {
    if (GameSceneManagerBase::ProcessScenePinchAfterBase(gesture)) return true;
    // A delta of 100 at scale 1 gives 1 * (1 + .2) = 1.2; at scale 1.9 it gives 2.28, cut to 2.
    const float scale = std::clamp(mFingerGestureTrans->LocalScale().x * (1 + .002f * gesture.delta), .5f, 2.f);
    FollowFingers(ZimoGestureType::Pinch, gesture.phase, gesture.position, scale, scale);
    return true;
}

void GameMapSceneManager::FollowFingers(ZimoGestureType type, GesturePhase phase, Vec2 position, float offsetFactor,
                                        float scale) {
    if (!GamePluginManager::ShareManager().MapSceneAllowGesture()) return;
    // mHitPointPos holds the position of the last event, so the difference is one step and not the
    // whole way. A phase that is neither Updated nor Ended only records the position, so the first
    // step does not jump.
    if (phase == GesturePhase::Updated) UpdateFingerGestureTransform((position - mHitPointPos) * offsetFactor, scale);
    if (phase == GesturePhase::Ended) mGameMainController->GesturePromptGestureUsed(SceneId(), type);
    mHitPointPos = position;
}

void GameMapSceneManager::InitFingerGesture() {
    const auto camera = Camera::ForLayer(mFingerGestureTrans->Layer());
    Vec2 low(camera->WorldToScreenPoint(mFingerGestureTrans->Position())), high = low;
    for (const auto& widget : mFingerGestureTrans->GetAllInChildren<Widget>()) {
        for (const Vec2& corner : {widget->LocalRect().Min(), widget->LocalRect().Max()}) {
            const Vec2 point = camera->WorldToScreenPoint(widget->Object().TransformPoint({corner, 0}));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    const Vec2 screen = Shared<Application>().ScreenSize();
    mLimitWidth = high.x - low.x;
    mLimitHeight = high.y - low.y;
    mClampScaleX = screen.x / mLimitWidth;
    mClampScaleY = screen.y / mLimitHeight;
}

void GameMapSceneManager::UpdateFingerGestureTransform(Vec2 offset, float scale) {
    const auto camera = Camera::ForLayer(mFingerGestureTrans->Layer());
    const Vec2 screen = Shared<Application>().ScreenSize();
    // Both axes must stay covered, so the larger ratio wins: with .5 across and .8 down, a pinch
    // to .6 is held at .8.
    scale = std::max({scale, mClampScaleX, mClampScaleY});

    const Vec2 centre = glm::floor(screen / 2.f);
    // Half of what sticks out is the room to move: 1500 pixels on a screen of 1000 leave 250 each
    // way, so the position stays between 250 and 750. The zero keeps the bounds in order if
    // rounding makes the town a hair too small.
    const Vec2 overhang = glm::max((scale * Vec2(mLimitWidth, mLimitHeight) - screen) / 2.f, Vec2(0));
    const Vec3 now = camera->WorldToScreenPoint(mFingerGestureTrans->Position());
    const Vec2 moved = glm::clamp(Vec2(now) + offset, centre - overhang, centre + overhang);
    mFingerGestureTrans->SetLocalScale(Vec3(scale)).SetPosition(camera->ScreenToWorldPoint({moved, now.z}));
}

}  // namespace lark
