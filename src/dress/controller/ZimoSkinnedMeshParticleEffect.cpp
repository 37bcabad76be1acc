/*
 * Emits sparkles in bursts and keeps them on the posed vertices of a skinned mesh. The first frame
 * looks up the renderer among the parents and draws a burst's timers. From then on the late update
 * counts those timers down, fills free places with new particles, and rebuilds the particle
 * system's list from the live ones. A particle, its full size and its vertex share one index in
 * three lists, so the lists must grow together.
 */
#include "dress/controller/ZimoSkinnedMeshParticleEffect.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/Random.h"

namespace lark {
namespace {

bool IsAlive(const Particle& particle) { return particle.age < particle.lifetime; }

// The middle of the bounding box, not the mean: x values 0, 0 and 10 give 5. The list must hold at
// least one point.
Vec3 CenterOf(const std::vector<Vec3>& points) {
    Vec3 low = points.front(), high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return (low + high) / 2.f;
}

}  // namespace

void ZimoSkinnedMeshParticleEffect::OnFirstFrame() {
    mSkinnedRenderer = Object().GetInParents<SkinnedMeshRenderer>();
    BeginBurst();
}

void ZimoSkinnedMeshParticleEffect::BeginBurst() {
    mLoopInterval = Random::Float(loopIntervalMin, loopIntervalMax);
    mEmitDuration = Random::Float(emitDurationMin, emitDurationMax);
}

void ZimoSkinnedMeshParticleEffect::LateUpdate() {
    if (!mSkinnedRenderer || !mSkinnedRenderer->SharedMesh()) return;
    const float delta = Time::Delta();
    mEmitDuration -= delta;
    // The interval starts at 0, so emission begins on the first update, ahead of the check that
    // can end the effect. Once the burst is over it stands still, and what is left of it carries
    // into the next burst.
    if (mEmitDuration > 0 && (mEmitInterval -= delta) <= 0) {
        EmitParticles();
        mEmitInterval = Random::Float(emitIntervalMin, emitIntervalMax);
    }
    if (UpdateParticles(delta)) return;

    // Reached only with nothing alive, so the loop interval does not run down while sparkles are
    // still showing.
    if (!isLooped) {
        Object().Destroy();
    } else if ((mLoopInterval -= delta) <= 0) {
        BeginBurst();
    }
}

void ZimoSkinnedMeshParticleEffect::EmitParticles() {
    const int vertexCount = int(mSkinnedRenderer->SharedMesh()->vertices.size());
    // The clamp below needs an upper bound of at least 1. With 30 vertices and a ratio of 0.02,
    // the wanted 0.6 rises to 1 particle.
    if (vertexCount == 0) return;
    const float wanted = Random::Float(emitCountRatioMin, emitCountRatioMax) * float(vertexCount);

    size_t place = 0;
    for (int left = int(std::clamp(wanted, 1.f, float(vertexCount))); left > 0; --left) {
        while (place < mParticles.size() && IsAlive(mParticles[place])) ++place;
        if (place == mParticles.size()) {
            mParticles.emplace_back();
            mParticleSizes.emplace_back();
            mParticleVerticeIndexes.emplace_back();
        }
        mParticleVerticeIndexes[place] = Random::Int(0, vertexCount);
        mParticles[place] = GenerateParticle(Vec3(0));  // this frame's update puts it on its vertex
        mParticleSizes[place] = Random::Float(particleSizeMin, particleSizeMax);
    }
}

Particle ZimoSkinnedMeshParticleEffect::GenerateParticle(Vec3 pPos) const {
    Particle particle{.position = pPos, .size = 0};
    particle.lifetime = Random::Float(particleLifetimeMin, particleLifetimeMax);
    particle.rotation = Random::Float(-180, 180);
    return particle;
}

// True when any particle is alive.
bool ZimoSkinnedMeshParticleEffect::UpdateParticles(float pDelta) {
    const auto system = Object().Get<ParticleSystem>();
    if (system) system->Particles().clear();
    // Covers the empty list too, so CenterOf has a point to start from. The system was cleared
    // first, or the last sparkles would stay in it.
    if (std::ranges::none_of(mParticles, IsAlive)) return false;

    // Dead places are passed along as well, which keeps points[i] in step with mParticles[i].
    const std::vector<Vec3> points = mSkinnedRenderer->PosedPoints(mParticleVerticeIndexes);
    const Vec3 center = CenterOf(points);
    Object().SetLocalPosition(center);

    for (size_t i = 0; i < mParticles.size(); ++i) {
        Particle& particle = mParticles[i];
        if (!IsAlive(particle)) continue;
        const float glow = particleSizeCurveOverLifetime.Evaluate(particle.age / particle.lifetime);
        particle.position = points[i] - center;
        particle.size = glow * mParticleSizes[i];
        particle.color = Color::White.WithAlpha(glow);
        if (system) system->Particles().push_back(particle);
        // Ageing comes after drawing, so a new particle is shown at age 0 and the curve is read
        // below 1.
        particle.age += pDelta;
    }
    return true;
}

}  // namespace lark
