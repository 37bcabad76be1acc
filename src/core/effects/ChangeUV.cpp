/*
 * Shifts the main texture's offset along one axis every frame and counts a pass whenever it leaves
 * the 0 to 1 range. When the count runs out, it is refilled and Update idles until mRestsUntil.
 */
#include "core/effects/ChangeUV.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace lark {

void ChangeUV::OnFirstFrame() {
    // Offset units per second: 3 passes in 1.5 seconds give a speed of 2.
    mSpeed = float(mUVNumber) / mUVTime;
    mCurNumber = mUVNumber;
}

void ChangeUV::Update() {
    if (!mIsShouldChangeUv || Time::Now() < mRestsUntil) return;
    const MaterialRef material = Object().Get<Renderer>()->OwnMaterial();
    const int axis = mDirection == Direction::Left || mDirection == Direction::Right ? 0 : 1;
    const bool rising = mDirection == Direction::Down || mDirection == Direction::Right;

    // The axis that does not scroll is written back as 0.
    Vec2 offset{0};
    offset[axis] = material->MainTextureOffset()[axis] + Time::Delta() * (rising ? mSpeed : -mSpeed);
    if (rising ? offset[axis] > 1 : offset[axis] < 0) {
        offset[axis] = rising ? 0 : 1;
        --mCurNumber;
    }
    material->SetMainTextureOffset(offset);

    if (mCurNumber > 0) return;
    mCurNumber = mUVNumber;
    mRestsUntil = Time::Now() + mUVPauseTime;
}

}  // namespace lark
