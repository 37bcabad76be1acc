/*
 * Bends a progress of 0 to 1 into a curve. A family is written once, as its easing-in form, and
 * the other two forms are mirrored from it.
 */
#include "engine/math/Ease.h"

#include "engine/math/Math.h"

namespace lark {
namespace {

// Four pieces of one parabola, each shifted so that it meets its neighbour at 1; the later three
// dip to .75, .9375 and .984375.
float BounceOut(float t) {
    auto arc = [t](float centre, float height) { return 7.5625f * (t - centre) * (t - centre) + height; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, .75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, .9375f);
    return arc(2.625f / 2.75f, .984375f);
}

// The easing-in form of each family, in the order of Ease.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / .3f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // Written this way round, the test also turns NaN into 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Spring) return 1 - (1 - t) * std::exp(-3 * t) * std::cos(3.5f * kPi * t);

    // Ease lists each family as in, out, in-out. OutCubic gives 4: family 1, form 1, so t = .5
    // yields 1 - .125 = .875.
    const int index = int(ease) - int(Ease::InQuad);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < .5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace lark
