/*
 * Turns the object by a fixed angle each frame, then advances the trail through the clamped frame
 * time in sub-steps and updates it once at the end.
 */
#include "core/effects/GameObjectTrailController.h"

#include "engine/scene/Time.h"

namespace lark {

void GameObjectTrailController::OnFirstFrame() {
    if (targetTrail) return;
    targetTrail = Object().Get<Trail>();
    targetTrail->SetTrailTime(2.1f, .2f, 1);
    targetTrail->StartTrail(.2f, 1);
}

void GameObjectTrailController::Update() {
    constexpr float kLongestFrame = .066f, kSubStep = .003f;
    Object().RotateAround(Vec3(0), -kUp, roatateSpeed);

    const float frame = std::clamp(Time::Delta() * Time::Scale(), 0.f, kLongestFrame);
    while (mTempTime < frame) {
        mTempTime += kSubStep;
        if (targetTrail->TrailTime() > 0) {
            targetTrail->Advance(Time::Now() - frame + mTempTime);
        } else {
            targetTrail->Clear();
        }
    }
    // The sub-steps run past the frame and the surplus carries over: starting from 0, a 16 ms
    // frame takes six steps to 18 ms and leaves 2 ms.
    mTempTime -= frame;
    if (targetTrail->TrailTime() > 0) targetTrail->UpdateTrail(Time::Now(), frame);
}

}  // namespace lark
