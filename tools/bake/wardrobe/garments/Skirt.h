// Skirts. All the tiers of one lie on the same folded bell and flare off it, so they cannot cut through one another.
#pragma once

#include "bake/wardrobe/Design.h"

namespace lark::bake {

// The tiers, which share one texture. The last piece has the hems.
std::vector<Piece> SkirtTiers(const Row& row);

// The sash with its bows, and the posies that are pinned round the skirt.
Shape SkirtTrimmings(const Row& row);

}  // namespace lark::bake
