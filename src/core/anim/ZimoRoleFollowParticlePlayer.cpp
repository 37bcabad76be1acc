/*
 * Averages the positions of the pivots each frame and hangs a randomly picked effect on its own
 * object, so that the effect moves along.
 */
#include "core/anim/ZimoRoleFollowParticlePlayer.h"

#include "core/ZimoGlobalDefs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/system/Random.h"

namespace lark {

void ZimoRoleFollowParticlePlayer::PlayParticleEffect() {
    if (particleEffectPrefabObjects.empty()) return;
    mCurrPlayingParticleEffectObject = ZimoGlobalDefs::AddChild(Object(), Random::Pick(particleEffectPrefabObjects));
    for (const auto& system : mCurrPlayingParticleEffectObject->GetAllInChildren<ParticleSystem>()) system->Play();
}

void ZimoRoleFollowParticlePlayer::StopParticleEffect() {
    if (const auto effect = std::exchange(mCurrPlayingParticleEffectObject, {})) effect->Destroy();
}

void ZimoRoleFollowParticlePlayer::Update() {
    // Lost pivots must go before the division: x positions 2 and 6 give 4, and a third, dead one
    // would spoil the count.
    std::erase(rolePivotTranses, nullptr);
    if (rolePivotTranses.empty()) return;
    Vec3 middle{0};
    for (const auto& pivot : rolePivotTranses) middle += pivot->Position() / float(rolePivotTranses.size());
    Object().SetPosition({middle.x, emittPosY, middle.z});
}

}  // namespace lark
