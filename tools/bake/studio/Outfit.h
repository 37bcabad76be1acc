// What the doll wears for a picture.
#pragma once

#include "bake/wardrobe/Wardrobe.h"

namespace lark::bake {

struct Outfit {
    // Each of `names` that clashes with none before it, and then the basic items that still fit.
    static Outfit Completed(const Wardrobe& wardrobe, const std::vector<std::string>& names);
    // A row of looks.ini, with `first` in place of its own items.
    static Outfit OfLook(const Wardrobe& wardrobe, const Row& look, std::vector<std::string> first = {});
    // Drawn as a rival's is.
    static Outfit Random(const Wardrobe& wardrobe, int seed);

    std::vector<const WardrobeItem*> items;
    Vec3 skin = Hue(0xffddcf);
    Vec4 dye{1, 1, 1, 0};                 // of every garment, as the colour slider sets it
    Vec4 hairDye{1, 1, 1, 0};             // of the hair, as the colour slider sets it; none at alpha 0
    std::map<std::string, float> morphs;  // percentages, by the channel's name
};

}  // namespace lark::bake
