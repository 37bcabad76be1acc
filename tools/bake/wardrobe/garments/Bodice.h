// Bodices: a second skin whose texture cuts the neckline and the armholes, and the sleeves that go with it.
#pragma once

#include "bake/wardrobe/Design.h"

namespace lark::bake {

Piece Bodice(const Row& row);

// The sleeves, and the brooch at the neck.
Shape BodiceTrimmings(const Row& row);

}  // namespace lark::bake
