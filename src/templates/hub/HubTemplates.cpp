/*
 * Registers the templates of the hub's scenes and popups, and builds the backdrop that its scenes
 * share.
 */
#include "templates/hub/HubTemplates.h"

#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {

void RegisterHubTemplates(Catalog& catalog) {
    RegisterHome(catalog);
    RegisterMap(catalog);
    RegisterRateUs(catalog);
    RegisterSelectPlace(catalog);
}

void AddHubPicture(SceneObject& parent, const std::string& picture) {
    // Each wing is 256 wide round 803, so it covers 675 to 931, one layer behind the middle
    // picture.
    for (const auto& [wing, x] : {std::pair{"_left", -803.f}, {"_right", 803.f}}) {
        AddTexture(parent, ZimoPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(picture + wing))
            .Size(256, kUiHeight)
            .At(x, 0)
            .Depth(-11);
    }
    AddTexture(parent, TextureRef()).Named("BackGround").Depth(-10);
}

}  // namespace lark
