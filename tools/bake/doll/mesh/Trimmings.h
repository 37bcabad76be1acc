// Ornaments for hair and clothes. Each has a radius of about 1 and faces +z, ready for Place.
#pragma once

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

Shape Bow(Vec3 color, float tailLength = 0);
Shape Blossom(Vec3 color, Vec3 heart);
Shape PuffyStar(Vec3 color);
Shape PuffyHeart(Vec3 color);

}  // namespace lark::bake
