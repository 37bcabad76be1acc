// The least main controller that can host a scene manager: it runs a TestMakeupScene under the harness panel.
#pragma once

#include <vector>

#include "beauty/paint/ZimoMakeupPaintKit.h"
#include "core/scene/IZimoSceneManagerController.h"
#include "devtools/HarnessPanel.h"

namespace lark {

// Answers a scene manager's questions from stored handles, empty handles or constants. Nothing in
// this class fills the public fields, yet OnFirstFrame builds the kit from makeupTarget and equips
// step 0, so they have to be set before then.
class TestMainController : public Component, public IZimoSceneManagerController {
public:
    struct MakeupStepData {
        std::string stepName;
        int layerId = 0;
        TextureRef brushMask, paintMask, patternMask;
        ZimoMakeupPattern::FillMode patternFillMode = ZimoMakeupPattern::FillMode::CanvasArea;
    };

    Handle<SceneObject> sceneContentRootTrans;
    Handle<SceneObject> makeupTarget;  // with a renderer and a mesh collider
    // The position in this list is the index that SwitchMakeupStep takes. With an empty list that
    // method equips nothing.
    std::vector<MakeupStepData> makeupStepDatas;

    static bool IsInsideUI(Vec2 pPos) { return HarnessPanel::IsInsideUI(pPos); }
    void SwitchMakeupStep(int pStepIndex);

    void OnSceneWillEnter(ZimoSceneManagerBase&) override {}
    void OnSceneDidEnter(ZimoSceneManagerBase&) override {}
    void OnSceneWillExit(ZimoSceneManagerBase&) override {}
    void OnSceneDidExit(ZimoSceneManagerBase&) override {}

    // This getter and the four other recognizer getters give empty handles until OnCreate has run,
    // and after it too when no gesture host was found.
    Handle<TapRecognizer> GestureTapRecognizer() const override { return mTapRecognizer; }
    Handle<DragRecognizer> GestureDragRecognizer() const override { return mDragRecognizer; }
    Handle<PinchRecognizer> GesturePinchRecognizer() const override { return mPinchRecognizer; }
    Handle<SwipeRecognizer> GestureSwipeRecognizer() const override { return mSwipeRecognizer; }
    Handle<DragRecognizer> GestureTwoFingerDragRecognizer() const override { return mTwoFingerDragRecognizer; }
    // Single finger presses and lifts have no detector here, so a caller has to cope with an empty
    // handle.
    Handle<FingerDownDetector> GestureFingerDownRecognizer() const override { return {}; }
    Handle<FingerUpDetector> GestureFingerUpRecognizer() const override { return {}; }

    Handle<SceneObject> SceneContentRootTrans() const override { return sceneContentRootTrans; }
    Handle<SceneObject> SceneBackgroundRootTrans() const override { return {}; }
    Handle<SceneObject> SceneUIRootTrans() const override { return {}; }
    Handle<Camera> SceneMainCamera() const override;

    // The scene is never made to wait for this controller: all three stages count as ready at
    // once.
    bool IsReadyForSceneInit() const override { return true; }
    bool IsReadyForScenePlay() const override { return true; }
    bool IsReadyForSceneExit() const override { return true; }
    void SetMusicIsOn(bool on) override;
    bool MusicIsOn() const override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnGui() override;

private:
    // Shared because the scene holds the same kit and paints with it.
    std::shared_ptr<ZimoMakeupPaintKit> mMakeupKit;
    // Changes only in SwitchMakeupStep, after its range check.
    int mCurrMakeupStepIndex = 0;
    Handle<TapRecognizer> mTapRecognizer;
    Handle<DragRecognizer> mDragRecognizer, mTwoFingerDragRecognizer;
    Handle<PinchRecognizer> mPinchRecognizer;
    Handle<SwipeRecognizer> mSwipeRecognizer;
};

}  // namespace lark
