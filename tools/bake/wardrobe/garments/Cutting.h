// How clothes are cut to the body. What is cut from her own skin has its weights, so she never shows through it.
#pragma once

#include "bake/doll/figure/Measurements.h"
#include "bake/doll/mesh/Shape.h"
#include "bake/doll/rig/Weights.h"

namespace lark::bake {

// How far each layer lies above the skin, so that any of them can be worn under the next.
constexpr float kHosieryEase = .0008f, kClothEase = .0018f, kBandEase = .0036f;

// Where tops end and skirts begin. A waistband hides both edges.
constexpr float kWaistbandBottom = .407f, kWaistbandTop = .423f;

using Field = std::function<float(Vec3)>;

// The part of the shape where `inside` is positive.
Shape Cut(const Shape& shape, const Field& inside);

// Her skin where all of `cuts` are positive, raised by `ease`, and white.
Shape SecondSkin(const std::vector<Field>& cuts, const Field& ease);
// A loose leg's ease, less where it faces the other leg, so that the two stay apart at her knees: of `ease`, `share`
// there, though never less than cloth's own.
float LegEase(Vec3 p, float ease, float share);

// A trunk's texture shows its front beside its back, each 100 thousandths wide, from the height 0.52 down.
Shape MappedFrontAndBack(const Shape& shape, float thousandthsHigh);
// A leg's texture goes once round it, with the front in the middle.
Shape MappedRoundLegs(const Shape& shape, float top, float bottom);

// OnTorso, OnLeg or OnArm, or a line drawn over one of them.
using BodyPart = std::function<Vec3(float angle, float along, float grow)>;

// A tube round the part, with a row for each (along, grow) of the profile.
Shape Sleeve(BodyPart on, const std::vector<Vec2>& profile, Vec3 color, int columns = 12);
Shape Band(BodyPart on, float from, float to, float grow, Vec3 color, int columns = 12);
// A ruffle that is sewn on at `from` and waves at `to`.
Shape Frill(BodyPart on, float from, float to, float grow, float flare, Vec3 color, int waves = 8);
Shape Fluff(const std::vector<Vec3>& path, float radius, Vec3 color, int tufts, int columns = 8);
Shape FluffyBand(BodyPart on, float along, float grow, float radius, Vec3 color, int columns = 5);

// A loop that hangs round her neck, `drop` lower at the front, where the angle is 0, and `lift` higher at the nape.
Vec3 RoundTheNeck(float angle, float drop, float grow, float lift = 0);

Shape Waistband(Vec3 color);

// Something modelled on her right limb, on both, and weighted.
Shape OnBothArms(const Shape& right);
Shape OnBothLegs(const Shape& right, Weights (*weigh)(Vec3) = LegWeights);

}  // namespace lark::bake
