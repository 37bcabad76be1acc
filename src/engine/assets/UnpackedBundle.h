// A bundle with the slow work done. Any thread may make one; the main thread then finishes it cheaply.
#pragma once

#include <optional>

#include "engine/assets/Bundle.h"
#include "engine/assets/Model.h"
#include "engine/render/Texture.h"

namespace lark {

struct UnpackedBundle {
    // What is no bundle is logged under `origin` and gives none.
    static std::optional<UnpackedBundle> From(std::string_view bytes, const std::string& origin);

    bool HasMainAsset() const { return texture || data || material; }
    std::shared_ptr<Bundle> Finish() const;

    std::string name;
    TextureRef texture;
    std::string atlas;  // its JSON, if the texture is an atlas's
    std::optional<MaterialRecipe> material;
    std::shared_ptr<DataAsset> data;
};

}  // namespace lark
