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

}  // namespace
}  // namespace lark::bake
