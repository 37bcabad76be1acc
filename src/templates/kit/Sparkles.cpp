/*
 * Makes particle systems in two steps. MakeParticles gives the object a system with its material
 * and its fade, and the functions for bursts, twinkles and floaters then fill in the settings for
 * their own look. Each returns the system, so a caller can still change those settings.
 */
#include "templates/kit/Sparkles.h"

#include "engine/assets/Resources.h"
#include "templates/kit/Stage.h"

namespace lark {

// The child is named after its texture.
Built<ParticleSystem> AddParticles(SceneObject& parent, const std::string& texture) {
    return MakeParticles(parent.AddChild(texture), texture);
}

Built<ParticleSystem> MakeParticles(SceneObject& object, const std::string& texture) {
    auto& system = object.Add<ParticleSystem>();
    system.SetMaterial(Material::Make(Shader::kUnlitAlpha, Load<Texture>(texture)));
    // Times are fractions of a life: a particle that lives one second is fully visible from .15 to
    // .7 and gone at 1.
    system.settings.alphaOverLife = {{{0, 0}, {.15f, 1}, {.7f, 1}, {1, 0}}};
    return system;
}

Built<ParticleSystem> AddSparkleBurst(SceneObject& parent, float radius, const std::string& texture) {
    const auto system = AddParticles(parent, texture);
    ParticleSettings& burst = system->settings;
    // Nothing is emitted until Play() is called, and then only the single burst of 22, since the
    // steady rate is zero.
    burst.loop = burst.playOnEnable = false;
    burst.rate = 0;
    burst.bursts = {{0, 22}};
    burst.shape = ParticleSettings::Shape::Circle;
    // Start area, speed and size all scale with the radius. At 120, particles start within 18
    // units, set off at 240 to 540 and measure 19.2 to 40.8.
    burst.radius = radius * .15f;
    burst.lifetime = {.5f, .9f};
    burst.speed = {radius * 2, radius * 4.5f};
    burst.drag = 4;
    burst.size = {radius * .16f, radius * .34f};
    burst.rotation = {0, 360};
    burst.spin = {-180, 180};
    burst.colors = {Palette::Gold, Palette::Gold, Palette::Rose, Palette::Mint, Color::White};
    burst.sizeOverLife = {{{0, .4f}, {.25f, 1}, {1, .3f}}};
    return system;
}

Built<ParticleSystem> AddTwinkles(SceneObject& parent, Vec2 area, float perSecond) {
    const auto system = AddParticles(parent, "particle_sparkle");
    ParticleSettings& twinkles = system->settings;
    // With lives of 1 to 1.8 seconds, the default rate of 6 keeps about 6 to 11 twinkles alive.
    twinkles.rate = perSecond;
    twinkles.shape = ParticleSettings::Shape::Box;
    twinkles.box = {area, 0};
    twinkles.lifetime = {1, 1.8f};
    twinkles.size = {22, 48};
    twinkles.spin = {-35, 35};
    twinkles.colors = {Color::White, Color::White, Palette::Cream, Palette::Gold};
    // The size is zero at both ends of a life and peaks just before its middle, so a twinkle
    // swells and shrinks as well as fading.
    twinkles.sizeOverLife = {{{0, 0}, {.45f, 1}, {1, 0}}};
    return system;
}

Built<ParticleSystem> AddFloaters(SceneObject& parent, const std::string& texture, Vec2 area, Vec2 pull,
                                  float perSecond, float lifetime) {
    const auto system = AddParticles(parent, texture);
    ParticleSettings& floaters = system->settings;
    floaters.rate = perSecond;
    floaters.shape = ParticleSettings::Shape::Box;
    floaters.box = {area, 0};
    // Lives vary by a quarter, so floaters do not vanish in step: a `lifetime` of 8 gives 6 to 8
    // seconds.
    floaters.lifetime = {lifetime * .75f, lifetime};
    floaters.size = {20, 34};
    floaters.rotation = {-25, 25};
    floaters.spin = {-25, 25};
    // The pull acts as gravity within the plane, and drag works against it, so that floaters do
    // not keep speeding up.
    floaters.gravity = {pull, 0};
    floaters.drag = 1;
    return system;
}

}  // namespace lark
