// Reads the JSON that describes an atlas, from a resource file or a bundle's manifest.
#pragma once

#include <string_view>

#include "engine/ui/Atlas.h"

namespace lark {

// Logs and gives none when the description is malformed or a sprite lies outside the texture.
AtlasRef ParseAtlas(std::string_view json, TextureRef texture);

}  // namespace lark
