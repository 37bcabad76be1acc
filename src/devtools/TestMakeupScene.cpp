/*
 * Paints on the kit's target by tap or drag, and turns the content root by a drag that starts
 * elsewhere. Both gestures go through PaintAt, whose result tells whether the target was hit; a
 * drag takes its role from that at the start and keeps it to the end. The controller and the kit
 * have to be set before gestures arrive, as the handlers use both.
 */
#include "devtools/TestMakeupScene.h"

#include "devtools/TestMainController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace lark {
namespace {

// Dragging 40 pixels in positive x turns the content by -20 degrees.
constexpr float kDegreesPerPixel = -.5f;

}  // namespace

void TestMakeupScene::SetMainController(Handle<IZimoSceneManagerController> controller) {
    ZimoSceneManagerBase::SetMainController(controller);
    mGameController = controller.As<TestMainController>();
}

void TestMakeupScene::InitSceneGestureTypes() { mValidGestureTypes = ZimoGestureType::Tap | ZimoGestureType::Drag; }

void TestMakeupScene::InitSceneGestureMaps() {
    ZimoSceneManagerBase::InitSceneGestureMaps();
    mInferiorityGestureMaps[ZimoGestureType::Pinch] = {ZimoGestureType::TwoFingerDrag};
}

bool TestMakeupScene::PaintAt(Vec2 position) {
    const auto hit = Raycast(mMainCamera->ScreenPointToRay(position));
    if (!hit || hit->object != mMakeupKit->Target()) return false;
    mMakeupKit->Paint(hit->uv);
    return true;
}

bool TestMakeupScene::ProcessSceneTapAfterBase(const TapGesture& gesture) {
    if (mGameController->IsInsideUI(gesture.position) || !PaintAt(gesture.position)) return false;
    // A tap is a whole stroke, so it is closed at once.
    mMakeupKit->PaintEnd();
    return true;
}

bool TestMakeupScene::ProcessSceneDragAfterBase(const DragGesture& gesture) {
    if (gesture.phase == GesturePhase::Started) {
        // Neither flag is set on this path, so the later phases of the drag paint and turn
        // nothing.
        if (mGameController->IsInsideUI(gesture.startPosition)) return false;
        mIsMakeuping = PaintAt(gesture.position);
        mIsDraging = !mIsMakeuping;
    } else if (gesture.phase == GesturePhase::Ended) {
        if (mIsMakeuping) mMakeupKit->PaintEnd();
        mIsMakeuping = mIsDraging = false;
    } else if (mIsMakeuping) {
        // Leaving the target ends the stroke but not the drag's role, so coming back paints again.
        if (!PaintAt(gesture.position)) mMakeupKit->PaintEnd();
    } else if (mIsDraging && mContentRootTrans) {
        mContentRootTrans->Rotate({0, kDegreesPerPixel * gesture.deltaMove.x, 0});
    }
    return true;
}

}  // namespace lark
