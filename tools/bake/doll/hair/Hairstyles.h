// The fronts and backs from which the wardrobe's hairstyles are put together, in face units.
#pragma once

#include <string_view>

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

using HairPart = Shape (*)();

// None if there is no such part. A back covers the whole scalp; a front is what frames the face over it.
HairPart FindHairFront(std::string_view name);
HairPart FindHairBack(std::string_view name);

// Every back there is, for what has to make room for any of them.
std::vector<HairPart> EveryHairBack();

}  // namespace lark::bake
