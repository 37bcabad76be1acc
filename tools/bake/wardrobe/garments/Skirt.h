// Skirts. All the tiers of one lie on the same folded bell and flare off it, so they cannot cut through one another.
#pragma once

#include "bake/wardrobe/Design.h"

namespace lark::bake {

// The tiers, as one piece with one texture.
Piece SkirtTiers(const Row& row);

// The sash with its bows, and the posies that are pinned round the skirt.
Shape SkirtTrimmings(const Row& row);

}  // namespace lark::bake
