/*
 * Adds gesture recognizers on creation, then on the first frame builds a makeup scene and a paint
 * kit that the two share. The scene turns taps and drags into strokes, while the panel drawn here
 * changes the same kit's brush, erase mode and step, so both act on one state. The kit has to
 * exist before a step can be equipped.
 */
#include "devtools/TestMainController.h"

#include "core/ZimoGlobalDefs.h"
#include "devtools/TestMakeupScene.h"
#include "engine/gesture/Exclusive.h"
#include "engine/render/Camera.h"

namespace lark {

void TestMainController::OnCreate() {
    const Handle<SceneObject> host = FindGestureHost("TestMainController");
    if (!host) return;
    mTapRecognizer = AddExclusive<TapRecognizer>(*host, 1);
    mDragRecognizer = AddExclusive<DragRecognizer>(*host, 1);
    mTwoFingerDragRecognizer = AddExclusive<DragRecognizer>(*host, 2);
    mPinchRecognizer = AddExclusive<PinchRecognizer>(*host, 2);
    mSwipeRecognizer = AddExclusive<SwipeRecognizer>(*host, 1);
}

void TestMainController::OnFirstFrame() {
    auto& scene = Object().AddChild("makeup_scene_manager").Add<TestMakeupScene>();
    scene.SetMainController(this);
    mMakeupKit = std::make_shared<ZimoMakeupPaintKit>(makeupTarget);
    scene.SetMakeupKit(mMakeupKit);
    SwitchMakeupStep(0);
}

void TestMainController::SwitchMakeupStep(int pStepIndex) {
    // With three steps, 0 to 2 pass, while -1 and 3 leave the current step as it was.
    if (pStepIndex < 0 || pStepIndex >= int(makeupStepDatas.size())) return;
    mCurrMakeupStepIndex = pStepIndex;
    const MakeupStepData& step = makeupStepDatas[pStepIndex];
    // A new step starts in paint mode, even when the last one was left erasing.
    mMakeupKit->SetIsEraseMode(false);
    mMakeupKit->Equip(step.layerId, step.brushMask, step.paintMask, step.patternMask, step.patternFillMode);
}

void TestMainController::OnGui() {
    // The panel works on the kit and its brush directly, so nothing is drawn until both are there.
    if (!mMakeupKit || !mMakeupKit->CurrentBrush()) return;
    HarnessPanel panel;
    panel.BrushControls(*mMakeupKit->CurrentBrush());
    panel.SceneButton();
    if (panel.ModeButton(mMakeupKit->IsEraseMode())) mMakeupKit->SetIsEraseMode(!mMakeupKit->IsEraseMode());
    const int index = mCurrMakeupStepIndex;
    const int wanted = panel.StepButtons(makeupStepDatas[index].stepName, index, int(makeupStepDatas.size()));
    if (wanted != index) SwitchMakeupStep(wanted);
}

Handle<Camera> TestMainController::SceneMainCamera() const { return Camera::Main(); }

void TestMainController::SetMusicIsOn(bool on) { ZimoGlobalDefs::SetSettings_MusicIsOn(on); }

bool TestMainController::MusicIsOn() const { return ZimoGlobalDefs::Settings_MusicIsOn(); }

}  // namespace lark
