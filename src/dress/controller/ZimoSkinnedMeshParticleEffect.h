// Sparkles that sit on the vertices of the skinned mesh above it and follow them. The ParticleSystem on its object
// draws them. Unless it loops, it destroys its object when the last one has died.
#pragma once

#include "engine/particles/ParticleSystem.h"

namespace lark {

class SkinnedMeshRenderer;

class ZimoSkinnedMeshParticleEffect : public Component {
public:
    // Times are seconds.
    bool isLooped = false;
    float loopIntervalMin = 7, loopIntervalMax = 14;            // between bursts
    float emitDurationMin = 2, emitDurationMax = 3;             // of a burst
    float emitIntervalMin = 0, emitIntervalMax = 1;             // between the emissions of a burst
    float emitCountRatioMin = .01f, emitCountRatioMax = .025f;  // particles an emission, for each vertex
    float particleLifetimeMin = 2, particleLifetimeMax = 5;
    float particleSizeMin = .1f, particleSizeMax = .6f;
    Curve particleSizeCurveOverLifetime;  // of the opacity too

protected:
    void OnFirstFrame() override;
    // After the clips have posed the mesh.
    void LateUpdate() override;

private:
    void BeginBurst();
    void EmitParticles();
    bool UpdateParticles(float pDelta);
    Particle GenerateParticle(Vec3 pPos) const;

    float mLoopInterval = 0, mEmitDuration = 0, mEmitInterval = 0;
    // Three lists with the same places. A dead particle's place is used again.
    std::vector<Particle> mParticles;
    std::vector<float> mParticleSizes;
    std::vector<int> mParticleVerticeIndexes;
    Handle<SkinnedMeshRenderer> mSkinnedRenderer;
};

}  // namespace lark
