// Brows as they lie on her skin.

#include <gtest/gtest.h>

#include "bake/core/Svg.h"
#include "bake/wardrobe/Wardrobe.h"

namespace lark::bake {
namespace {

const WardrobeCategory& CategoryNamed(const Wardrobe& wardrobe, const std::string& name) {
    return *std::ranges::find(wardrobe.categories, name, &WardrobeCategory::Name);
}

// What the item paints: its first texture, as the face's material receives it.
Image PaintOf(const Wardrobe& wardrobe, const WardrobeItem& item) {
    const Picture& picture = item.design.pieces.at(0).finish.textures.at(0).second;
    return Svg::FromText(picture.svg, wardrobe.folder / "art").Render();
}

// Laid over every skin that a character can have, every brow stands out from it.
TEST(MakeUp, EveryBrowShowsOnEverySkin) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const std::vector<Row> skins = ReadTable(wardrobe.folder / "skins.ini");
    ASSERT_GE(skins.size(), 2u);
    for (const WardrobeItem& brow : CategoryNamed(wardrobe, "eyebrow").items) {
        const Image paint = PaintOf(wardrobe, brow);
        for (const Row& skin : skins) {
            const Vec3 under = skin.Tone("color");
            // How far the brow's own texels stand from the skin, on average over them, as the face's shader mixes them.
            float apart = 0, texels = 0;
            for (const Color32& texel : paint.pixels) {
                if (texel.a < 64) continue;
                const Vec3 over = mix(under, Vec3(texel.r, texel.g, texel.b) / 255.f, texel.a / 255.f);
                apart += glm::length(over - under);
                ++texels;
            }
            EXPECT_GT(apart / texels, .22f) << brow.Name() << " on " << skin.Name();
        }
    }
}

}  // namespace
}  // namespace lark::bake
