// The makers: one function for each kind of item, which a row picks with its "maker".
#pragma once

#include "bake/wardrobe/Design.h"

namespace lark::bake {

Design MakeDesign(const Row& row);

// Figure.cpp
Design MakeBody(const Row& row);
Design MakeFace(const Row& row);
Design MakeEyes(const Row& row);
Design MakeLashes(const Row& row);

// Cosmetics.cpp
Design MakeBrows(const Row& row);
Design MakeFacePainting(const Row& row);
Design MakePaint(const Row& row);
Design MakeSpaProduct(const Row& row);

// Hair.cpp
Design MakeHair(const Row& row);
Design MakeSpaTowel(const Row& row);

// Basics.cpp
Design MakeFrock(const Row& row);
Design MakeSlippers(const Row& row);

}  // namespace lark::bake
