// The fronts and backs from which the wardrobe's hairstyles are put together, in face units.
#pragma once

#include <string_view>

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

using HairPart = Shape (*)();

// None if there is no such part. A back covers the whole scalp; a front is what frames the face over it.
HairPart FindHairFront(std::string_view name);
HairPart FindHairBack(std::string_view name);

}  // namespace lark::bake
