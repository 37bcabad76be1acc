/*
 * Builds a bundle in two steps: UnpackedBundle::From reads the bytes, and Finish makes the main
 * asset from the parts it found.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/UnpackedBundle.h"
#include "engine/render/Material.h"
#include "engine/ui/AtlasFile.h"

namespace lark {

std::shared_ptr<Bundle> Bundle::FromBytes(std::string_view bytes, const std::string& origin) {
    const auto unpacked = UnpackedBundle::From(bytes, origin);
    return unpacked ? unpacked->Finish() : nullptr;
}

std::shared_ptr<Bundle> UnpackedBundle::Finish() const {
    auto bundle = std::make_shared<Bundle>(name);
    // The order matters: an atlas comes with a texture of its own, so a texture is the main asset
    // only without a material or an atlas.
    if (material) {
        bundle->mainAsset = Material::Make(*material);
    } else if (!atlas.empty()) {
        bundle->mainAsset = ParseAtlas(atlas, texture);
    } else if (texture) {
        bundle->mainAsset = texture;
    } else {
        bundle->mainAsset = data;
    }
    if (bundle->mainAsset) bundle->mainAsset->SetName(name);
    return bundle;
}

}  // namespace lark
