// Named rectangles of one texture; docs/formats.md describes the file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace lark {

// In texels, from the texture's top left. Sprites are never trimmed, so they have no padding.
struct AtlasSprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
};

class Atlas : public Asset {
public:
    using Asset::Asset;
    static std::shared_ptr<Atlas> LoadResource(const std::string& name);

    const AtlasSprite* Find(std::string_view name) const;

    TextureRef texture;
    MaterialRef material;  // none: plain blending
    float pixelSize = 1;   // UI units a texel
    std::vector<AtlasSprite> sprites;
};

using AtlasRef = std::shared_ptr<Atlas>;

}  // namespace lark
