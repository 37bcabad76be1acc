// Ornaments for hair and clothes. Each has a radius of about 1 and faces +z, ready for Place. A `detail` above 1 is for
// those that are seen in close-up.
#pragma once

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

Shape Bow(Vec3 color, float tailLength = 0, float detail = 1, int around = 8);
Shape Blossom(Vec3 color, Vec3 heart, float detail = 1);
Shape PuffyStar(Vec3 color);
Shape PuffyHeart(Vec3 color, float detail = 1);

}  // namespace lark::bake
