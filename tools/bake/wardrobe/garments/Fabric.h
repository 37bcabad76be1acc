// Cloth as a row describes it: its drawing, and the materials that show it.
#pragma once

#include "bake/wardrobe/Design.h"

namespace lark::bake {

// The entry of `table` whose name the row gives under `key`.
template <class Entry, size_t N>
const Entry& Chosen(const Entry (&table)[N], const Row& row, const std::string& key) {
    for (const Entry& entry : table)
        if (entry.name == row.Text(key)) return entry;
    row.Fail("names an unknown " + key + " \"" + row.Text(key) + "\"");
}

// The row, changed by words of the form key:value.
Row Varied(Row row, const std::vector<std::string>& changes);

// One of art/prints, upright and with the given half width and half height.
std::string Motif(const std::string& name, const Row& cloth, Vec2 at, Vec2 size, float roll = 0);

// SVG for a piece of cloth from the origin to `size`, in thousandths, which tiles sideways. `gather` says how much
// narrower it is worn at each height from 0 to 1, so that its print is drawn wider there and looks round.
std::string Fabric(const Row& cloth, Vec2 size, const std::function<float(float)>& gather = {});

// For shapes that carry their own colours: matt, unless the row is "shiny".
Finish Unprinted(const Row& row);

// The colour slider changes what has the hue of the row's colour, and so leaves trims and prints as they are.
Finish Dyeable(const Row& row, const std::string& shader, std::optional<Picture> picture = {});

}  // namespace lark::bake
