/*
 * Spawns, moves and draws particles. In the particle phase a shared service steps the enabled
 * systems: Step moves the living particles, lets the emitter add new ones and reports collisions
 * last. Collect later turns what is left into quads that face the camera. Particles are kept in
 * world space or in the object's own, as the settings say, and moving, colliding and drawing all
 * have to convert accordingly. The public controls act on all systems that GetAllInChildren finds.
 */
#include "engine/particles/ParticleSystem.h"

#include <array>
#include <glm/ext/quaternion_common.hpp>

#include "engine/particles/EffectStyle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"
#include "engine/system/Random.h"

namespace lark {
namespace {

// With a duration of 0, a looping RunEmitter would never use up its seconds and never return.
constexpr float kShortestDuration = .01f;

float Draw(ParticleSettings::Range range) { return Random::Float(range.min, range.max); }

Vec3 AnyDirectionInPlane() {
    const float angle = Random::Float(0, 2 * kPi);
    return {std::cos(angle), std::sin(angle), 0};
}

// Where a particle starts and which way it flies.
Ray Launch(const ParticleSettings& settings) {
    using Shape = ParticleSettings::Shape;
    if (settings.shape == Shape::Box) {
        return {settings.box * Vec3{Random::Float(-.5f, .5f), Random::Float(-.5f, .5f), Random::Float(-.5f, .5f)},
                kForward};
    }
    const Vec3 outward = AnyDirectionInPlane();
    if (settings.shape == Shape::Point || settings.shape == Shape::Sphere) {
        // An even height together with an even angle spreads directions evenly over a sphere,
        // without crowding at the poles.
        const float z = Random::Float(-1, 1);
        const Vec3 direction = outward * std::sqrt(1 - z * z) + kForward * z;
        // Volume grows with the cube of the distance, so the cube root fills the ball evenly: half
        // the particles start beyond .79 of the radius.
        const float distance = settings.shape == Shape::Sphere ? settings.radius * std::cbrt(Random::Float()) : 0;
        return {direction * distance, direction};
    }
    // The root fills the disc evenly, with a quarter of the particles inside half the radius. In a
    // cone the same number sets the tilt, so those at the centre fly straight ahead and those at
    // the rim lean by the whole coneAngle.
    const float spread = std::sqrt(Random::Float());
    const float tilt = glm::radians(settings.coneAngle) * spread;
    return {outward * settings.radius * spread,
            settings.shape == Shape::Circle ? outward : outward * std::sin(tilt) + kForward * std::cos(tilt)};
}

// A curve without keys evaluates to 0, which would hide every particle; here it means no change.
float FactorAt(const Curve& curve, float life) { return curve.keys.empty() ? 1 : curve.Evaluate(life); }

}  // namespace

// Holds the one subscription through which systems are stepped. They join in OnEnable and leave in
// OnDisable.
class ParticleSystem::Service : public Tracked {
public:
    Service() {
        World::Current().On(Phase::Particles).Subscribe(this, [this] {
            roster.ForEach([](ParticleSystem& system) { World::Current().Guard([&] { system.Step(Time::Delta()); }); });
        });
    }

    Roster<ParticleSystem> roster;
};

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Shared<Service>().roster.Join(this);
    // Only a stopped system is marked, so a Play or Pause from before enabling stands.
    // playOnEnable is read no earlier than the first Step, which leaves time to set it.
    if (mStatus == Status::Stopped) mStatus = Status::JustEnabled;
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Shared<Service>().roster.Leave(this);
    mParticles.clear();
    mStatus = Status::Stopped;
    mTime = mOwed = 0;
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->mStatus = Status::Playing;
}

// Particles already out live on, since Step keeps moving them; Clear removes them. The next Play
// starts a new round.
void ParticleSystem::Stop() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) {
        system->mStatus = Status::Stopped;
        system->mTime = system->mOwed = 0;
    }
}

void ParticleSystem::Pause() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->mStatus = Status::Paused;
}

void ParticleSystem::Clear() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->mParticles.clear();
}

// Works in any status. In a paused system the new particles hang still until it is played or
// stopped.
void ParticleSystem::Emit(int count) {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->Spawn(count);
}

bool ParticleSystem::IsPlaying() const {
    return mStatus == Status::Playing || (mStatus == Status::JustEnabled && settings.playOnEnable);
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Object().GetAllInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->IsPlaying() || !system->mParticles.empty(); });
}

float ParticleSystem::Scale() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return (scale.x + scale.y) / 2;
}

void ParticleSystem::Step(float seconds) {
    if (mStatus == Status::JustEnabled) mStatus = IsPlaying() ? Status::Playing : Status::Stopped;
    if (mStatus == Status::Paused || seconds <= 0) return;
    // Moving comes first, because RunEmitter itself gives newborn particles their share of the
    // frame's movement.
    const std::vector<ParticleHit> hits = Move(seconds);
    if (mStatus == Status::Playing) RunEmitter(seconds);
    // Last, and from a list of its own, so a handler may clear or emit particles without
    // disturbing the loops above.
    if (!hits.empty()) onCollision(hits);
}

void ParticleSystem::RunEmitter(float seconds) {
    const float duration = std::max(settings.duration, kShortestDuration);
    // One pass for each round that the frame touches. With a duration of 1, mTime at .9 and a
    // frame of .3, the first pass covers .1 and the second .2 of a new round.
    while (seconds > 0 && mStatus == Status::Playing) {
        // The duration may have been shortened since the last frame; the round then ends at once.
        const float from = std::min(mTime, duration);
        const bool roundEnds = from + seconds >= duration;
        const float span = roundEnds ? duration - from : seconds;
        seconds -= span;
        mTime = roundEnds ? 0 : from + span;

        for (const auto& burst : settings.bursts) {
            // The end of a span is left to the next one, so a burst on the border goes off once.
            // The last span of a round also takes bursts timed at its end or later.
            if (burst.time >= from && (roundEnds || burst.time < mTime)) Spawn(burst.count);
        }
        mOwed += settings.rate * span;
        // Whole particles leave and the fraction stays owed: at 1.5 a frame, 1 leaves, then 2.
        const int due = int(mOwed);
        mOwed -= float(due);
        const size_t first = mParticles.size();
        Spawn(due);
        // Born at moments spread over the frame, a fast stream does not leave in clumps.
        for (size_t i = first; i < mParticles.size(); ++i) {
            // Of four due, they are moved on by 0, 1/4, 1/2 and 3/4 of the span. When none is due
            // the loop does not run, so due is not 0 here.
            mParticles[i].position += mParticles[i].velocity * span * float(i - first) / float(due);
        }
        if (roundEnds && !settings.loop) mStatus = Status::Stopped;
    }
}

// Particles beyond maxParticles are dropped, not made up for later.
void ParticleSystem::Spawn(int count) {
    for (; count > 0 && int(mParticles.size()) < settings.maxParticles; --count) {
        const Ray launch = Launch(settings);
        Particle particle{.position = launch.origin,
                          .velocity = launch.direction * Draw(settings.speed),
                          .size = Draw(settings.size),
                          .rotation = Draw(settings.rotation),
                          .spin = Draw(settings.spin),
                          .color = settings.colors.empty() ? Color::White : Random::Pick(settings.colors),
                          .lifetime = Draw(settings.lifetime)};
        if (settings.worldSpace) {
            particle.position = Object().TransformPoint(particle.position);
            // The 0 keeps the object's position out of the velocity; rotation and scale still
            // apply.
            particle.velocity = Object().LocalToWorld() * Vec4(particle.velocity, 0);
        }
        mParticles.push_back(particle);
    }
}

std::vector<ParticleHit> ParticleSystem::Move(float seconds) {
    std::vector<ParticleHit> hits;
    if (mParticles.empty()) return hits;
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : Object().LocalToWorld();
    // Gravity is given along world axes. For particles in the object's space it is turned back by
    // the inverse rotation, and flipped on mirrored axes; the scale is left out, as toWorld
    // applies it.
    const Vec3 gravity =
        settings.worldSpace ? settings.gravity * Scale()
                            : glm::conjugate(Object().Rotation()) * settings.gravity * glm::sign(Object().WorldScale());
    // Exponential, so two half frames slow a particle by the same factor as one whole frame.
    const float slowing = std::exp(-settings.drag * seconds);

    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.rotation += particle.spin * seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        // The old position is kept so that the ray covers the whole path of the frame; testing
        // only the new one would let fast particles skip thin colliders.
        const Vec3 from = std::exchange(particle.position, particle.position + particle.velocity * seconds);
        if (!settings.collidesWith) continue;

        const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
        const float speed = glm::length(velocity);
        // Without movement there is no direction, and the division below would give NaN.
        if (speed == 0) continue;
        if (const auto hit =
                Raycast({toWorld * Vec4(from, 1), velocity / speed}, settings.collidesWith, speed * seconds)) {
            hits.push_back({hit->object, hit->point, hit->normal, velocity});
            // A hit ends its life, and the sweep after the loop removes it.
            particle.age = particle.lifetime;
        }
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    return hits;
}

void ParticleSystem::Foreshadow(const Camera&, DrawList& list) {
    // Four equal corners cover no area, and an alpha of .01 becomes byte 3, not 0.
    const QuadVertex speck{Object().Position(), {}, Color::White.WithAlpha(.01f).ToColor32()};
    const std::array specks{speck, speck, speck, speck};
    list.AddQuads(EffectStyle(SharedMaterial()), specks);
}

void ParticleSystem::Collect(const Camera& camera, DrawList& list) {
    if (mParticles.empty()) {
        // Under a cover, one with nothing to show yet hands over a speck of no size, so that its kind of draw is ready
        // when it first plays.
        if (Shared<Graphics>().IsScreenCovered()) Foreshadow(camera, list);
        return;
    }
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : Object().LocalToWorld();
    // Built on the camera's axes, the quads face it wherever the object is turned.
    const Vec3 right = camera.Object().Right() * Scale(), up = camera.Object().Up() * Scale();

    std::vector<QuadVertex> vertices;
    vertices.reserve(mParticles.size() * 4);
    for (const Particle& particle : mParticles) {
        // A particle born after this frame's sweep with a lifetime of 0 is still here, and would
        // divide by 0 below.
        if (particle.age >= particle.lifetime) continue;
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * FactorAt(settings.sizeOverLife, life);
        const Color32 color =
            particle.color.WithAlpha(particle.color.a * FactorAt(settings.alphaOverLife, life)).ToColor32();
        if (size <= 0 || color.a == 0) continue;

        const Vec3 center = toWorld * Vec4(particle.position, 1);
        const float cosine = std::cos(glm::radians(particle.rotation)),
                    sine = std::sin(glm::radians(particle.rotation));
        // The quad's sides, turned within the camera's plane: at 90 degrees across is up and along
        // points left.
        const Vec3 across = (right * cosine + up * sine) * size, along = (up * cosine - right * sine) * size;
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            vertices.push_back({center + across * (uv.x - .5f) + along * (uv.y - .5f), uv, color});
        }
    }
    list.AddQuads(EffectStyle(SharedMaterial()), vertices);
}

}  // namespace lark
