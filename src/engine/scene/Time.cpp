/*
 * Reads and scales the running World's clock, which World::Step advances; without a world,
 * World::Current throws an EngineFault.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace lark::Time {

float Now() { return float(PreciseNow()); }
float Delta() { return World::Current().clock.delta; }
float UnscaledNow() { return float(World::Current().clock.unscaledNow); }
float UnscaledDelta() { return World::Current().clock.unscaledDelta; }
float SinceLevelLoad() { return float(PreciseNow() - World::Current().clock.levelStart); }
double PreciseNow() { return World::Current().clock.now; }
int64_t Frame() { return World::Current().clock.frame; }
float Scale() { return World::Current().clock.scale; }
// A negative scale becomes 0. Step applies the scale when it computes the next delta, so the
// current one stays.
void SetScale(float scale) { World::Current().clock.scale = std::max(scale, 0.f); }

}  // namespace lark::Time
