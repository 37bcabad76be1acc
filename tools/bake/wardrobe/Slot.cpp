/*
 * Reads which layers of which body places an item takes up, and tells whether two items collide.
 * Each place has a mask with one bit for each layer, and the other methods work on these masks
 * alone.
 */
#include "bake/wardrobe/Slot.h"

namespace lark::bake {
namespace {

// The game's body places, by number. Clothes are symmetric, so a pair goes by its left one.
constexpr std::pair<std::string_view, int> kPlaces[] = {
    {"hat", 0},    {"hair", 1},  {"face", 2},  {"eyes", 3},   {"ears", 5},    {"mouth", 7},  {"neck", 8},  {"chest", 9},
    {"waist", 10}, {"back", 12}, {"arms", 13}, {"hands", 21}, {"thighs", 23}, {"shins", 27}, {"feet", 31},
};

}  // namespace

Slot Slot::Read(const Row& row) {
    Slot slot;
    for (const auto& entry : row.Values()) {
        const auto place = std::ranges::find_if(kPlaces, [&](const auto& known) { return known.first == entry.first; });
        if (place == std::end(kPlaces)) row.Fail("names an unknown place \"" + entry.first + "\"");
        // Each word is a layer and sets its own bit: "0 2" gives 1 + 4 = 5, and a repeated layer
        // changes nothing.
        for (const std::string& word : row.Words(entry.first)) {
            const int layer = int(row.ToNumber(word));
            if (layer < 0 || layer > 7) row.Fail("has a layer outside 0 to 7");
            slot.layers[place->second] |= 1 << layer;
        }
    }
    return slot;
}

uint32_t Slot::PlaceMask() const {
    uint32_t mask = 0;
    // Widened to unsigned before the shift, so that place 31 fits.
    for (size_t place = 0; place < layers.size(); ++place) mask |= uint32_t(layers[place] != 0) << place;
    return mask;
}

bool Slot::ClashesWith(const Slot& other) const {
    for (size_t place = 0; place < layers.size(); ++place)
        if (layers[place] & other.layers[place]) return true;
    return false;
}

}  // namespace lark::bake
