// Putting pictures together.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Image.h"

namespace lark::bake {

// With the bottom left corner of `picture` at (x, y). It must lie wholly on the page.
void Paste(Image& page, const Image& picture, int x = 0, int y = 0);

Image Halved(const Image& image);

struct Tile {
    std::string caption;
    Image picture;
};

// Tiles of one size in rows, each over its caption.
Image TiledSheet(const std::vector<Tile>& tiles, int columns);

}  // namespace lark::bake
