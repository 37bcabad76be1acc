/*
 * Builds an atlas from a JSON resource and the texture that shares its name, and finds sprites in
 * it by name.
 */
#include "engine/ui/Atlas.h"

#include "engine/assets/Resources.h"
#include "engine/ui/AtlasFile.h"

namespace lark {

AtlasRef Atlas::LoadResource(const std::string& name) {
    const auto json = Resources::Read(name, ".atlas");
    AtlasRef atlas = json ? ParseAtlas(*json, Load<Texture>(name + ".atlas")) : nullptr;
    if (atlas) atlas->SetName(name);
    return atlas;
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
    // The first of equal names wins. The pointer leads into sprites and lasts only until that
    // vector changes.
    const auto found = std::ranges::find(sprites, name, &AtlasSprite::name);
    return found == sprites.end() ? nullptr : &*found;
}

}  // namespace lark
