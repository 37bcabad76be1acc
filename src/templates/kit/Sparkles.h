// Glitter. Lengths are in the parent's units: UI units in the UI. It lies over the widgets of its layer.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Build.h"

namespace lark {

// A bare system that draws one of the "particle_…" textures and fades each particle in and out.
Built<ParticleSystem> AddParticles(SceneObject& parent, const std::string& texture);
// The same on the object itself.
Built<ParticleSystem> MakeParticles(SceneObject& object, const std::string& texture);

// Flies apart to about that radius at each Play().
Built<ParticleSystem> AddSparkleBurst(SceneObject& parent, float radius = 120,
                                      const std::string& texture = "particle_star");

// Twinkles here and there in a rectangle round its origin.
Built<ParticleSystem> AddTwinkles(SceneObject& parent, Vec2 area, float perSecond = 6);

// Petals, notes or bubbles that float away from a rectangle round its origin, pulled that way.
Built<ParticleSystem> AddFloaters(SceneObject& parent, const std::string& texture, Vec2 area, Vec2 pull,
                                  float perSecond, float lifetime);

}  // namespace lark
