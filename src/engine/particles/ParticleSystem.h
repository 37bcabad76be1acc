// Emits, moves and draws small pictures that face the camera. Without a material they are soft glowing dots.
#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"

namespace lark {

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float size = 1;
    float rotation = 0;
    float spin = 0;  // degrees a second
    Color color;
    float age = 0;
    float lifetime = 1;
};

struct ParticleHit {
    Handle<SceneObject> object;
    Vec3 point, normal, velocity;
};

// Lengths are in the object's local units, so an effect scales with its object, in the UI too.
struct ParticleSettings {
    struct Range {
        float min = 0, max = min;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    enum class Shape { Point, Sphere, Circle, Cone, Box };  // a circle lies in xy; cone and box emit along +z

    float duration = 1;
    bool loop = true;
    bool playOnEnable = true;
    bool worldSpace = false;  // particles stay behind when the object moves
    int maxParticles = 300;
    float rate = 10;  // a second
    std::vector<Burst> bursts;

    Shape shape = Shape::Point;
    float radius = 0;
    float coneAngle = 25;
    Vec3 box{1};

    Range lifetime{1}, speed{0}, size{1}, rotation{0}, spin{0};
    std::vector<Color> colors;  // each particle draws one; none: white
    Vec3 gravity{0};            // along the world's axes
    float drag = 0;
    Curve sizeOverLife, alphaOverLife;  // factors over 0..1; without keys, 1

    LayerMask collidesWith = 0;  // a particle that hits a collider ends there
};

class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;

    // These act on the systems below this one too. After Stop the particles live out their time.
    void Play();
    void Stop();
    void Pause();
    void Clear();
    void Emit(int count);

    bool IsPlaying() const;
    // Playing or with particles left, here or below.
    bool IsAlive() const;

    // May be rewritten by whoever places particles by hand.
    std::vector<Particle>& Particles() { return mParticles; }

    // The frame's collisions.
    Event<const std::vector<ParticleHit>&> onCollision;

    // They are drawn over the widgets and meshes of their material's queue.
    void Collect(const Camera& camera, DrawList& list) override;
    void Foreshadow(const Camera& camera, DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Service;

    // JustEnabled lasts until the next step, so that settings made meanwhile count.
    enum class Status { Stopped, JustEnabled, Playing, Paused };

    void Step(float seconds);
    void RunEmitter(float seconds);
    void Spawn(int count);
    std::vector<ParticleHit> Move(float seconds);
    // World units for each local one.
    float Scale() const;

    std::vector<Particle> mParticles;
    Status mStatus = Status::Stopped;
    float mTime = 0;  // within the duration
    float mOwed = 0;  // the fraction of a particle that the rate has yet to emit
};

}  // namespace lark
