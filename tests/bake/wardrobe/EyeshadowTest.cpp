// Eyeshadow on her shut eyes, drawn as the game draws them.

#include <gtest/gtest.h>

#include "bake/doll/mesh/DollModel.h"
#include "bake/studio/Studio.h"
#include "bake/wardrobe/Wardrobe.h"

namespace lark::bake {
namespace {

float Apart(Color32 a, Color32 b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)) / 255; }

// A shut lid draws the skin above the lashes out downwards, so whatever a shadow changes along a row of its texels
// shows as streaks down the closed eye. Soft colour changes evenly: across her face, what it adds bends little from
// pixel to pixel. Slanted stripes that a lid smeared into a torn, striped block bent twice as much as this allows.
TEST(Eyeshadow, LiesOnAShutLidAsSoftColourWithNoStreaks) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, SkeletonModel());
    studio.Pose({.face = {.blink = {1, 1}}});
    const Framing eyes{{0, .562f, .04f}, .036f};
    studio.Dress(Outfit::Completed(wardrobe, {}));
    const Image bare = studio.Shoot(eyes, 400, 200);
    for (const WardrobeItem& shadow : wardrobe.CategoryOf(wardrobe.Item("eyeshadow_001")).items) {
        studio.Dress(Outfit::Completed(wardrobe, {shadow.Name()}));
        const Image painted = studio.Shoot(eyes, 400, 200);
        const auto added = [&](int x, int y) { return Apart(painted.At(x, y), bare.At(x, y)); };
        float bend = 0, colour = 0;
        for (int y = 0; y < bare.height; ++y)
            for (int x = 1; x + 1 < bare.width; ++x) {
                colour += added(x, y);
                bend += std::abs(added(x + 1, y) + added(x - 1, y) - 2 * added(x, y));
            }
        const float pixels = float(bare.width - 2) * bare.height;
        EXPECT_GT(colour / pixels, .015f) << shadow.Name() << " hardly shows";
        EXPECT_LT(bend / pixels, .0045f) << shadow.Name();
    }
}

// With her eyes open only a strip of the lid shows between her lashes and her brow, and on the fairest skin a pale
// wash there all but vanishes. Every shadow still changes a patch a child sees on her whole face, at the size the item
// sheets show it: a soft pink and a rainbow of pastels that read as a thin line changed 38 and 35 pixels plainly, where
// every other shadow changed at least 500.
TEST(Eyeshadow, ShowsOnHerOpenEyesOnTheFairestSkin) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, SkeletonModel());
    const Framing face{{0, .565f, 0}, .18f};
    const auto shoot = [&](std::vector<std::string> items) {
        Outfit outfit = Outfit::Completed(wardrobe, items);
        outfit.skin = Hue(0xffddcf);
        studio.Dress(outfit);
        return studio.Shoot(face, 400, 400);
    };
    const Image bare = shoot({});
    for (const WardrobeItem& shadow : wardrobe.CategoryOf(wardrobe.Item("eyeshadow_001")).items) {
        const Image painted = shoot({shadow.Name()});
        int plain = 0;
        for (size_t i = 0; i < bare.pixels.size(); ++i) plain += Apart(painted.pixels[i], bare.pixels[i]) > .25f;
        EXPECT_GT(plain, 250) << shadow.Name();
    }
}

}  // namespace
}  // namespace lark::bake
