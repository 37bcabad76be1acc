/*
 * Turns finger motion into strokes on a mesh: a screen position becomes a camera ray, and the
 * point where it meets the target's collider gives the texture coordinate to paint. While a Mask
 * step is being erased, the finger steers a showerhead instead, and the shower's collisions supply
 * the rays. The current step, the kit's erase mode and mIsMaking together choose between these
 * paths.
 */
#include "devtools/TestMakeupController.h"

#include <fmt/core.h>

#include "core/ZimoGlobalDefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace lark {

void TestMakeupController::OnCreate() {
    const Handle<SceneObject> host = FindGestureHost("TestMakeupController");
    if (!host) return;
    auto& detector = host->Add<FingerMotionDetector>();
    // Both events go to one handler, so a finger that rests in place keeps painting too.
    detector.onStationary.Subscribe(this, &TestMakeupController::HandleOnFinger);
    detector.onFinger.Subscribe(this, &TestMakeupController::HandleOnFinger);
}

void TestMakeupController::OnFirstFrame() {
    mTargetCollider = makeupTarget->Get<MeshCollider>();
    mIsMaking = false;
    eyeLashMaterial = eyeLash->Get<Renderer>()->OwnMaterial();
    mCharacterRotationAngle = ZimoGlobalDefs::WrapAngle(characterRootTrans->Euler().y);
    mMakeupKit = std::make_unique<ZimoMakeupPaintKit>(makeupTarget);
    // Comes last because switching to a step uses the kit and the eyelash material set above.
    SwitchMakeupStep(0);
}

void TestMakeupController::SwitchMakeupStep(int pStepIndex) {
    if (pStepIndex < 0 || pStepIndex >= int(makeupStepDatas.size())) return;
    mCurrMakeupStepIndex = pStepIndex;
    // This points into the vector, so makeupStepDatas must not grow or be reassigned while a step
    // is in use.
    const MakeupStepData& step = *(mCurrMakeupStepData = &makeupStepDatas[pStepIndex]);
    mMakeupKit->Equip(step.layerId, step.brushMask, step.canvasMask, step.patternMask, step.patternFillMode);
    // Also renews the shower subscription for the new step type, so it has to follow the step
    // pointer and Equip.
    SwitchEraseMode(false);

    const bool nearTheEyes = step.stepType == MakeupStepType::EyeShadow || step.stepType == MakeupStepType::EyeLine;
    eyeLashMaterial->SetFloat("_Alpha", nearTheEyes ? .3f : 1);
}

void TestMakeupController::SwitchEraseMode(bool pIsEraseMode) {
    const MakeupStepData& step = *mCurrMakeupStepData;
    // The mode goes in first, as UsesShower below reads it back from the kit.
    mMakeupKit->SetIsEraseMode(pIsEraseMode);
    if (step.brushMask != step.eraseMask)
        mMakeupKit->CurrentBrush()->SetMask(pIsEraseMode ? step.eraseMask : step.brushMask);

    // Dropping the old subscription first keeps repeated calls from stacking up handlers.
    showerhead->OnShowerCollision.Unsubscribe(this);
    // A shower that a second finger switches away from would otherwise run for ever, and keep the brush from painting.
    if (!UsesShower()) return showerhead->ShowerEnd();
    showerhead->OnShowerCollision.Subscribe(this, &TestMakeupController::OnShowerCollision);
}

bool TestMakeupController::UsesShower() const {
    return mCurrMakeupStepData->stepType == MakeupStepType::Mask && mMakeupKit->IsEraseMode();
}

void TestMakeupController::HandleOnFinger(const FingerMotionEvent& event) {
    // OnCreate subscribes before OnFirstFrame picks a step, so a finger can arrive while none is
    // set.
    if (!mCurrMakeupStepData) return;
    const Ray ray = Camera::Main()->ScreenPointToRay(event.position);
    if (event.phase == GesturePhase::Started) {
        if (IsInsideUI(event.position)) return;
        // A shower may start anywhere outside the panel, but a brush stroke has to start on the
        // target. After a miss the rest of the motion is ignored.
        mIsMaking = UsesShower() || mTargetCollider->Raycast(ray);
        if (UsesShower()) showerhead->ShowerStart();
    } else if (mIsMaking && event.phase == GesturePhase::Ended) {
        if (UsesShower()) showerhead->ShowerEnd();
        mMakeupKit->PaintEnd();
        mIsMaking = false;
    } else if (mIsMaking) {
        showerhead->ShowerIsRunning() ? MoveShowerhead(ray) : PaintAlong(ray);
    }
}

void TestMakeupController::MoveShowerhead(const Ray& ray) {
    SceneObject& root = *showerhead->rootTrans;
    // Moves the head to where the ray crosses the head's own z plane, so its depth stays the same.
    // With the ray starting at z -10, a direction z of .5 and the head at z 0, the distance along
    // the ray is 20.
    root.SetPosition(ray.At((root.Position().z - ray.origin.z) / ray.direction.z));
}

void TestMakeupController::OnShowerCollision(const AlignedBox& bounds) {
    // The ray runs from the camera through the centre of the bounds, so paint lands where the
    // collision appears on screen.
    const Vec3 eye = Camera::Main()->Object().Position();
    if (mIsMaking) PaintAlong({eye, glm::normalize(bounds.Center() - eye)});
}

void TestMakeupController::PaintAlong(const Ray& ray) {
    if (const auto hit = mTargetCollider->Raycast(ray)) mMakeupKit->Paint(hit->uv);
}

void TestMakeupController::OnGui() {
    if (!mCurrMakeupStepData) return;
    HarnessPanel panel;
    const std::string label = fmt::format("rotate {:.0f}", mCharacterRotationAngle);
    mCharacterRotationAngle = panel.Slider(label, mCharacterRotationAngle, -180, 180);
    const Vec3 angles = characterRootTrans->Euler();
    // Only y is turned; x and z are read back and kept.
    characterRootTrans->SetEuler({angles.x, mCharacterRotationAngle, angles.z});
    panel.BrushControls(*mMakeupKit->CurrentBrush());

    panel.SceneButton();
    if (panel.ModeButton(mMakeupKit->IsEraseMode())) SwitchEraseMode(!mMakeupKit->IsEraseMode());
    if (panel.Button("Rest")) mMakeupKit->ResetCurrentLayer();
    const int wanted =
        panel.StepButtons(mCurrMakeupStepData->stepName, mCurrMakeupStepIndex, int(makeupStepDatas.size()));
    if (wanted != mCurrMakeupStepIndex) SwitchMakeupStep(wanted);
}

}  // namespace lark
