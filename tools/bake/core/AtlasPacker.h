// Packs pictures into one texture.
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/assets/Image.h"

namespace lark::bake {

struct SpritePicture {
    std::string name;
    Image image;
    std::array<int, 4> border{};  // Left, top, right and bottom, in texels.
};

struct PackedAtlas {
    struct Place {
        std::string name;
        int x, y, width, height;  // Texels from the top left.
        std::array<int, 4> border;
    };

    // The atlas as docs/formats.md describes it, with its image in `file`.
    nlohmann::json Describe(const std::string& file) const;

    Image image;
    float pixelSize = 1;
    std::vector<Place> sprites;
};

// Each sprite's edge is repeated around it, so that filtering never reaches a neighbour.
// Throws when two sprites share a name or they do not fit the largest texture that every device takes.
PackedAtlas PackAtlas(std::vector<SpritePicture> sprites, float pixelSize);

}  // namespace lark::bake
