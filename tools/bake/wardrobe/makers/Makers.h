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
Finish HairFinish(Vec3 color);
Design MakeHair(const Row& row);
Design MakeSpaTowel(const Row& row);

// Clothes.cpp
Design MakeDress(const Row& row);
Design MakeTop(const Row& row);
Design MakeSkirt(const Row& row);
Design MakeTrousers(const Row& row);
Design MakeStockings(const Row& row);

// Shoes.cpp
Design MakeShoes(const Row& row);

// Costumes.cpp
Design MakeCostume(const Row& row);

// Headwear.cpp
Design MakeHeadwear(const Row& row);
Design MakeMask(const Row& row);
Design MakeGlasses(const Row& row);
Design MakeEarrings(const Row& row);

// Finery.cpp
Design MakeNecklace(const Row& row);
Design MakeWrap(const Row& row);
Design MakeGloves(const Row& row);
Design MakeWings(const Row& row);

}  // namespace lark::bake
