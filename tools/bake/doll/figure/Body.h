// The doll's body from the neck down.
#pragma once

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

// One closed, weighted skin with fingers. Its texture is a front projection, 0.25 square, of her trunk.
Shape BodyShape();

// The thumb and fingers of her right hand, `grow` thicker than they are; gloves are cut from these.
Shape FingerShapes(float grow = 0);

}  // namespace lark::bake
