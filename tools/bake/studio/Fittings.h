// Plans the pictures of a fitting sheet: for each item of a category, what she wears beside it, the moment of the
// dance and the view that show it best.
#pragma once

#include "bake/studio/Studio.h"

namespace lark::bake {

struct Fitting {
    const WardrobeItem* item = nullptr;
    Outfit outfit;
    float seconds = 0;  // into the dance
    Framing framing;
};

// Poses and dresses `studio` as it goes. `wear` is worn with every item.
std::vector<Fitting> PlanFittings(Studio& studio, const Wardrobe& wardrobe, const WardrobeCategory& category,
                                  const std::vector<std::string>& wear = {});

}  // namespace lark::bake
