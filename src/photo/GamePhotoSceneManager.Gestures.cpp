// What fingers do to the heroine and the carousel.
#include "photo/GamePhotoSceneManager.h"
#include "core/GameMainController.h"
#include "core/ZimoGlobalDefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/WidgetTween.h"
#include "photo/background/GamePhotoSceneBgController.h"

namespace lark {
namespace {

// The lowest scale a pinch can reach. The upper limit comes from SceneContentScaleMaxRatio, which
// must not be smaller than this, since std::clamp needs its bounds in order.
constexpr float kSmallestScale = .5f;
// Relative to the present scale, so updates compound: a delta of 25 multiplies the scale by 1.2, a
// delta of -25 by 0.8.
constexpr float kGrowthPerPixel = .008f;
// Negative, so a two-finger move of 90 pixels to the right turns her by -45 degrees about the y
// axis.
constexpr float kDegreesPerPixel = -.5f;

}  // namespace

void GamePhotoSceneManager::InitSceneGestureTypes() {
    using enum ZimoGestureType;
    mValidGestureTypes = Tap | Drag | Pinch | Swipe | TwoFingerDrag;
}

void GamePhotoSceneManager::InitSceneGestureMaps() {
    using enum ZimoGestureType;
    mInferiorityGestureMaps = {{Pinch, {TwoFingerDrag}}, {Swipe, {Drag}}};
}

Handle<SceneObject> GamePhotoSceneManager::ObjectAt(Vec2 screenPosition) const {
    return ZimoGlobalDefs::PickObject(*mMainCamera, screenPosition, mMainCamera->cullingMask);
}

Vec3 GamePhotoSceneManager::PointUnder(Vec2 screenPosition, const SceneObject& planeOf) const {
    return ZimoGlobalDefs::GetWorldPos(*mMainCamera, screenPosition, planeOf.Position().z);
}

bool GamePhotoSceneManager::ProcessSceneTapAfterBase(const TapGesture& gesture) {
    // Every path returns true: a tap counts as handled even when the base took it or there is no
    // focus effect to show.
    if (GameSceneManagerBase::ProcessSceneTapAfterBase(gesture) || !mFocusEffect) return true;
    SceneObject& focus = mFocusEffect->Object();
    // The effect may lie on a layer that another camera draws, so the finger's place is converted
    // by that layer's camera. Without one the effect plays where it last stood.
    if (const auto camera = Camera::ForLayer(focus.Layer()))
        focus.SetPosition(camera->ScreenToWorldPoint({gesture.position, 0}));
    focus.SetActive(true);
    mFocusEffect->PlayForward();
    return true;
}

void GamePhotoSceneManager::OnFocusEffectFinished() {
    // Rewound before it is hidden, so that PlayForward starts from the beginning at the next tap.
    mFocusEffect->ResetToBeginning();
    mFocusEffect->Object().SetActive(false);
}

bool GamePhotoSceneManager::ProcessSceneDragAfterBase(const DragGesture& gesture) {
    if (GameSceneManagerBase::ProcessSceneDragAfterBase(gesture)) return true;
    if (gesture.phase == GesturePhase::Started) {
        // A quick finger has left her by the time that its drag begins.
        const auto touched = ObjectAt(gesture.startPosition);
        // Decided at the start only. Later phases keep the choice, so a finger that slides off her
        // still moves her, and one that slides onto her still moves the carousel.
        mIsDragCharacter = touched && touched->IsWithin(*mCharacterRootTrans);
    }
    if (mIsDragCharacter) {
        DragCharacter(gesture);
    } else {
        DragCarousel(gesture);
    }
    if (gesture.phase == GesturePhase::Ended)
        mGameMainController->GesturePromptGestureUsed(SceneId(), ZimoGestureType::Drag);
    return mIsDragCharacter;
}

void GamePhotoSceneManager::DragCharacter(const DragGesture& gesture) {
    if (gesture.phase == GesturePhase::Started) {
        mHitPointPos = PointUnder(gesture.startPosition, *mContentRootTrans);
        // The grip is kept as an offset, so she does not jump to the finger. Grabbed at x .3 with
        // her root at .1, the offset is .2, and a finger at .5 puts the root at .3. Both points
        // must be taken in the same plane, that of the content root.
        mHitPointOffset = mHitPointPos - mCharacterRootTrans->Position();
    } else if (gesture.phase == GesturePhase::Updated) {
        mCharacterRootTrans->SetPosition(PointUnder(gesture.position, *mContentRootTrans) - mHitPointOffset);
    }
}

void GamePhotoSceneManager::DragCarousel(const DragGesture& gesture) {
    // Measured in the background root's own space, so the steps passed on do not depend on where
    // that root stands or how it is scaled.
    const float x = mBackgroundRootTrans->InverseTransformPoint(PointUnder(gesture.position, *mBackgroundRootTrans)).x;
    if (gesture.phase == GesturePhase::Started) {
        mIsDraggingCarousel = true;
        mBackgroundController->OnGestureStartDrag();
    } else if (gesture.phase == GesturePhase::Updated) {
        mBackgroundController->OnGestureDraging({x - mHitPointPos.x, 0, 0});
    } else {
        EndCarouselDrag();
    }
    // During a carousel drag this holds the last x, not a grip. It is stored in the Started phase
    // too, so the first update has something to measure from: x of .2, .5 and .6 gives steps of .3
    // and .1.
    mHitPointPos = {x, 0, 0};
}

void GamePhotoSceneManager::EndCarouselDrag() {
    // Both the drag's end and a swipe come here. The exchange lets only the first of them through,
    // and does nothing when no carousel drag is under way.
    if (!std::exchange(mIsDraggingCarousel, false)) return;
    mBackgroundController->OnGestureEndDrag();
    UpdateMoveBackgroundTips(false, false);
}

bool GamePhotoSceneManager::ProcessSceneSwipeAfterBase(const SwipeGesture& gesture) {
    // A swipe cancels the drag that carries it, whose end then never arrives.
    EndCarouselDrag();
    // The flag still tells of the latest drag, so a flick that moved her does not also turn the
    // carousel.
    if (mIsDragCharacter || ObjectAt(gesture.startPosition) != mBackgroundRootTrans) return false;
    if (gesture.direction != SwipeDirection::Left && gesture.direction != SwipeDirection::Right) return false;
    mBackgroundController->OnGestureSwip(gesture);
    return true;
}

bool GamePhotoSceneManager::ProcessScenePinchAfterBase(const PinchGesture& gesture) {
    if (GameSceneManagerBase::ProcessScenePinchAfterBase(gesture)) return true;
    SceneObject& root = *mCharacterRootTrans;
    if (gesture.phase == GesturePhase::Started) {
        mHitPointPos = PointUnder(gesture.position, root);
        // Only the height of the pinch counts: sideways, the fixed point of the scaling is the
        // middle of the content.
        mHitPointPos.x = mContentRootTrans->Position().x;
        mHitPointOffset = mHitPointPos - root.Position();
    } else if (gesture.phase == GesturePhase::Updated) {
        const float before = root.LocalScale().x;
        const float scale = std::clamp(before * (1 + kGrowthPerPixel * gesture.delta), kSmallestScale,
                                       GameMainController::SceneContentScaleMaxRatio());
        // Uses the ratio left after clamping, so at a limit it is 1 and she stays put. With a
        // ratio of 1.2 an offset of .5 in y becomes .6, and the root sinks by .1 while the point
        // between the fingers keeps its place.
        mHitPointOffset *= scale / before;
        root.SetLocalScale(Vec3(scale)).SetPosition(mHitPointPos - mHitPointOffset);
    } else {
        mGameMainController->GesturePromptGestureUsed(SceneId(), ZimoGestureType::Pinch);
    }
    return true;
}

bool GamePhotoSceneManager::ProcessSceneTwoFingerDragAfterBase(const DragGesture& gesture) {
    // Turns the inner object, not the root, so her place, her scale and the grip offsets stay as
    // they are.
    if (gesture.phase == GesturePhase::Updated) mCharacterTrans->Rotate({0, kDegreesPerPixel * gesture.deltaMove.x, 0});
    if (gesture.phase == GesturePhase::Ended)
        mGameMainController->GesturePromptGestureUsed(SceneId(), ZimoGestureType::TwoFingerDrag);
    return true;
}

}  // namespace lark
