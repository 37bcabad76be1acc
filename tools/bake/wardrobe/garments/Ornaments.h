// The ornaments that tables name. Each has a radius of about 1 and faces +z; ears, horns and crowns stand on the
// origin.
#pragma once

#include "bake/doll/mesh/Shape.h"
#include "bake/wardrobe/Table.h"

namespace lark::bake {

// It is finer the larger it will be seen: `size` is in pixels of its closest view.
Shape Ornament(const Row& row, const std::string& kind, Vec3 color, float size = 60);

// The row's "kind colour size" under `key`, with the size in thousandths; nothing if it has none. It is finer by
// `closeness` where it is what the eye goes to.
Shape OrnamentAt(const Row& row, const std::string& key, Vec3 at, Vec3 facing = kForward, float closeness = 1);

// Scalp, or a hood over it.
using HeadSurface = Vec3 (*)(float around, float up, float lift);

// The row's "ornaments" and, on both sides, its "pairs": each "kind colour around up lift size roll", in face units.
Shape HeadOrnaments(const Row& row, HeadSurface on);

}  // namespace lark::bake
