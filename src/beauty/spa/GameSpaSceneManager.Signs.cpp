// The signs that point at what is left to treat.
#include "beauty/spa/GameSpaSceneManager.h"

#include "core/GameGlobalDefs.h"
#include "engine/particles/ParticleSystem.h"

namespace lark {
namespace {

// Under the UI's root, in the order of the pimples' marks.
const Vec3 pimpleUIPos[] = {{-131.9f, -108.1f, 0}, {-162, -38.3f, 0},  {-71.1f, 135.43f, 0},
                            {-10.3f, 131.5f, 0},   {40.3f, -68.1f, 0}, {-18.2f, 48.64f, 0}};

}  // namespace

// The step is checked after the wait, since the player may have moved on in that half second and
// the sign would then point at nothing.
Routine GameSpaSceneManager::CreatSignObj(SpaStep step, TemplateRef sign) {
    co_await Seconds(.5f);
    if (CurrentStep() == step) AddSign(sign);
}

// The sign is kept in mSignObj, so the next CleanSign removes it. The reference lets the caller
// place it.
SceneObject& GameSpaSceneManager::AddSign(const TemplateRef& sign) {
    return *mSignObj.emplace_back(ZimoGlobalDefs::AddChild(mUiRootTrans, sign));
}

void GameSpaSceneManager::CleanSign() {
    // The list is emptied before the signs are destroyed, and a sign that has already gone is
    // skipped.
    for (const auto& sign : std::exchange(mSignObj, {})) {
        if (sign) sign->Destroy();
    }
}

// Marks the pimples this tool still has to treat. With doneBefore, a pimple must also have had the
// earlier tool: if that one has done 0 and 2 and this one has done 2, the sign appears at 0 alone.
void GameSpaSceneManager::ShowPimpleSign(const MarksResult& marks, const MarksResult* doneBefore) {
    for (size_t i = 0; i < std::size(pimpleUIPos); ++i) {
        if (!marks.marksResults[i] && (!doneBefore || doneBefore->marksResults[i]))
            AddSign(pimpleSignPrefab).SetLocalPosition(pimpleUIPos[i]);
    }
}

// One particle object is made at the first pimple and moved for the later ones. The index must be
// one of the positions above.
Routine GameSpaSceneManager::PlayPimpleParticle(size_t index) {
    if (!PimpleParticleSystemObject)
        PimpleParticleSystemObject = ZimoGlobalDefs::AddChild(mUiRootTrans, pimpleParticlePrefab);
    PimpleParticleSystemObject->SetLocalPosition(pimpleUIPos[index]);
    co_await NextFrame();
    const auto particles = PimpleParticleSystemObject->GetInChildren<ParticleSystem>();
    // Stopped first, so that a burst still running for the last pimple starts again from the
    // beginning.
    particles->Stop();
    particles->Play();
    GameGlobalDefs::PlayAudioSource(*PimpleParticleSystemObject);
}

}  // namespace lark
