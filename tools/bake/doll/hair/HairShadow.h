// The soft shadow that a hairstyle casts on the forehead.
#pragma once

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

// A band that floats over the skin along the hair's edge and fades inward by its alpha, weighted as the skin is.
// Both are in face units.
Shape ShadowOnFace(const Shape& hair);

}  // namespace lark::bake
