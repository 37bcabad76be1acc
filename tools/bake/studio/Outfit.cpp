/*
 * Builds an outfit by offering items one at a time, so the order of the offers decides which of
 * two clashing items is worn. A look puts the caller's names ahead of its own, and a random outfit
 * shuffles its draws. Both pass their list to the same completion, which fills the gaps with basic
 * items and then settles the hair dye. The outfit holds pointers to the wardrobe's items, so the
 * wardrobe has to outlive it.
 */
#include "bake/studio/Outfit.h"

#include <optional>

#include "bake/doll/figure/Face.h"
#include "bake/wardrobe/Slot.h"

namespace lark::bake {
namespace {

// An item whose slot has no row gets a default Slot.
Slot SlotOf(const WardrobeItem& item, const Wardrobe& wardrobe) {
    const auto row = std::ranges::find(wardrobe.slots, wardrobe.SlotOf(item), &Row::Name);
    return row == wardrobe.slots.end() ? Slot() : Slot::Read(*row);
}

}  // namespace

Outfit Outfit::Completed(const Wardrobe& wardrobe, const std::vector<std::string>& names) {
    Outfit outfit;
    const auto isHair = [&](const WardrobeItem& item) { return wardrobe.CategoryOf(item).Name() == "hair"; };
    std::optional<Vec3> hairTakenOff;
    // The address test refuses an item offered twice, such as a basic one that was also named. A
    // refused hair leaves its colour here, the first one counting, but the dye is set further down
    // only if no hair is worn at the end.
    const auto offer = [&](const WardrobeItem& item) {
        const Slot slot = SlotOf(item, wardrobe);
        const auto excludes = [&](const WardrobeItem* worn) {
            return worn == &item || SlotOf(*worn, wardrobe).ClashesWith(slot);
        };
        if (std::ranges::none_of(outfit.items, excludes))
            outfit.items.push_back(&item);
        else if (isHair(item) && !hairTakenOff)
            hairTakenOff = item.row.Tone("color");
    };
    for (const std::string& name : names) offer(wardrobe.Item(name));
    for (const WardrobeCategory& category : wardrobe.categories)
        for (const WardrobeItem& item : category.items)
            if (item.row.Flag("basic")) offer(item);
    // In the game, what takes the place of her hair, as a hood's fringe does, takes the colour of the hair it replaced.
    if (hairTakenOff && std::ranges::none_of(outfit.items, [&](const WardrobeItem* worn) { return isHair(*worn); }))
        outfit.hairDye = {*hairTakenOff, 1};
    return outfit;
}

Outfit Outfit::OfLook(const Wardrobe& wardrobe, const Row& look, std::vector<std::string> first) {
    for (const std::string& name : look.Words("wears")) first.push_back(name);
    Outfit outfit = Completed(wardrobe, first);
    outfit.skin = look.Tone("skin");
    for (int morph = 0; morph < FaceMorph::kCount; ++morph)
        outfit.morphs[NameOfMorph(morph)] = look.Number(NameOfMorph(morph), 0);
    return outfit;
}

Outfit Outfit::Random(const Wardrobe& wardrobe, int seed) {
    // Seeds keep apart while one outfit takes fewer than 1000 draws: seed 2 starts at 2001, seed 3
    // at 3001.
    int draws = seed * 1000;
    // The factor keeps a draw of 1 inside the range: of 10 items it picks 9, not 10.
    const auto below = [&](size_t count) { return size_t(Scatter(++draws) * .9999f * count); };
    std::vector<std::string> names;
    for (const WardrobeCategory& category : wardrobe.categories) {
        if (category.items.empty() || Scatter(++draws) <= category.row.Number("left_out", -1)) continue;
        const std::string& name = category.items[below(category.items.size())].Name();
        // The place is drawn too, from the front to the very end. In category order, the earlier
        // categories would win their clashes each time.
        names.insert(names.begin() + below(names.size() + 1), name);
    }
    Outfit outfit = Completed(wardrobe, names);
    outfit.skin = wardrobe.skins[below(wardrobe.skins.size())].Tone("color");
    return outfit;
}

}  // namespace lark::bake
