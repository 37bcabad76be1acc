// The line over her head on which every band, tiara and crown of the wardrobe rests, and how hair gives under it.
#pragma once

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

// From above her right ear over the top of her head to her left, in face units. The ends sink into the hair.
std::vector<Vec3> HeadbandPath();
constexpr float kHeadbandRadius = 18;
// The band's radius at evenly spaced points along its path: full over her head, slimmer in the hair above her ears, and
// closing round at its ends.
std::vector<float> HeadbandRadii();

// Hair that would rise over a band lies flatter along its line, so that a band sits on every hairstyle.
// The press keeps the order of what lies above what, so that no lock turns inside out.
Shape PressedUnderHeadband(Shape hair);

}  // namespace lark::bake
