// Keeps its object in the middle of a group of characters, and plays one of several particle effects there.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"

namespace lark {

class ZimoRoleFollowParticlePlayer : public Component {
public:
    std::vector<Handle<SceneObject>> rolePivotTranses;
    float emittPosY = 0;  // in the world
    std::vector<TemplateRef> particleEffectPrefabObjects;

    // An effect that is playing goes on beside the new one.
    void PlayParticleEffect();
    void StopParticleEffect();

protected:
    void Update() override;
    void OnDestroy() override { StopParticleEffect(); }

private:
    Handle<SceneObject> mCurrPlayingParticleEffectObject;
};

}  // namespace lark
