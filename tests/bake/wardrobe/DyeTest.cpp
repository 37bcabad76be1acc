// The colour slider's dye on the baked dresses, drawn by the game's own shader.

#include <gtest/gtest.h>

#include "bake/doll/mesh/DollModel.h"
#include "bake/doll/rig/DollPose.h"
#include "bake/studio/SliderPalette.h"
#include "bake/studio/Studio.h"
#include "bake/wardrobe/Wardrobe.h"

namespace lark::bake {
namespace {

// Hue in turns, saturation and value.
Vec3 HueSaturationValue(Vec3 c) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), range = high - low;
    if (range <= 0) return {0, 0, high};
    float hue = high == c.r ? (c.g - c.b) / range : high == c.g ? 2 + (c.b - c.r) / range : 4 + (c.r - c.g) / range;
    hue = std::fmod(hue / 6 + 1, 1.f);
    return {hue, range / high, high};
}

Vec3 HueSaturationValue(Color32 c) { return HueSaturationValue(Vec3(c.r, c.g, c.b) / 255.f); }

float TurnsApart(float a, float b) {
    const float apart = std::abs(a - b);
    return std::min(apart, 1 - apart);
}

// A pastel stays a pastel and a deep cloth stays deep, in the hue picked, wherever the child stops the slider; the
// cloth's whites stay white.
TEST(Dye, GivesClothTheSlidersHueAtTheClothsOwnSoftnessAndLightness) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const SliderPalette palette = SliderPalette::Read("content");
    Studio studio(wardrobe, SkeletonModel());
    studio.Pose(DollPose());
    const Framing skirt{{0, .27f, 0}, .2f};
    for (const char* dress : {"dress_001", "dress_013", "dress_010"}) {
        const Row& row = wardrobe.Item(dress).row;
        const float keyHue = HueSaturationValue(row.Tone("dye_key", row.Tone("color"))).x;
        Outfit outfit = Outfit::Completed(wardrobe, {dress});
        studio.Dress(outfit);
        const Image own = studio.Shoot(skirt, 96, 96);
        for (float value : {.1f, .19f, .28f, .37f, .5f, .64f, .73f}) {
            const Vec3 dye = palette.At(value);
            outfit.dye = {dye, 1};
            studio.Dress(outfit);
            const Image dyed = studio.Shoot(skirt, 96, 96);
            int coloured = 0, whites = 0, keyed = 0, offHue = 0;
            float ownSaturation = 0, dyedSaturation = 0, ownValue = 0, dyedValue = 0, whiteChange = 0;
            for (size_t i = 0; i < own.pixels.size(); ++i) {
                const Vec3 before = HueSaturationValue(own.pixels[i]), after = HueSaturationValue(dyed.pixels[i]);
                if (before.y < .06f && before.z > .85f) {
                    ++whites;
                    whiteChange += after.y;
                }
                if (before.y < .15f || before.z < .3f) continue;
                ++coloured;
                ownSaturation += before.y, dyedSaturation += after.y, ownValue += before.z, dyedValue += after.z;
                if (TurnsApart(before.x, keyHue) > .05f) continue;
                ++keyed;
                offHue += TurnsApart(after.x, HueSaturationValue(dye).x) > .05f;
            }
            const std::string where = std::string(dress) + " at " + std::to_string(value);
            ASSERT_GT(coloured, 1500) << where;
            EXPECT_GT(keyed, coloured / 2) << where;
            EXPECT_LT(offHue, keyed / 20) << where;
            EXPECT_GT(dyedSaturation, ownSaturation * .7f) << where;
            EXPECT_LT(dyedSaturation, ownSaturation + coloured * .08f) << where;
            EXPECT_GT(dyedValue, ownValue - coloured * .1f) << where;
            EXPECT_LT(dyedValue, ownValue + coloured * .25f) << where;
            if (whites > 50) EXPECT_LT(whiteChange / whites, .06f) << where;
        }
    }
}

// On a pale dress, a pastel and its prints stay in sight at every stop of the slider, yellow too, whose pastels are
// nearly as light as white: the tinted cloth keeps most of its own saturation, and stands apart from the whites.
TEST(Dye, KeepsPalePastelsInSight) {
    constexpr float kKept = .8f;  // of the saturation of the pale cloth, at the least
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const SliderPalette palette = SliderPalette::Read("content");
    Studio studio(wardrobe, SkeletonModel());
    studio.Pose(DollPose());
    const Framing skirt{{0, .27f, 0}, .2f};
    for (const char* dress : {"dress_005", "dress_018", "dress_022"}) {
        Outfit outfit = Outfit::Completed(wardrobe, {dress});
        studio.Dress(outfit);
        const Image own = studio.Shoot(skirt, 96, 96);
        for (float value : {.1f, .19f, .28f, .37f, .5f, .64f, .73f}) {
            outfit.dye = {palette.At(value), 1};
            studio.Dress(outfit);
            const Image dyed = studio.Shoot(skirt, 96, 96);
            float ownSaturation = 0, dyedSaturation = 0;
            int pale = 0;
            for (size_t i = 0; i < own.pixels.size(); ++i) {
                const Vec3 before = HueSaturationValue(own.pixels[i]);
                if (before.y < .08f || before.y > .45f || before.z < .8f) continue;
                ++pale;
                ownSaturation += before.y, dyedSaturation += HueSaturationValue(dyed.pixels[i]).y;
            }
            ASSERT_GT(pale, 500) << dress;
            EXPECT_GT(dyedSaturation, ownSaturation * kKept)
                << dress << " at " << value << " keeps " << dyedSaturation / ownSaturation << " of its saturation";
        }
    }
}

}  // namespace
}  // namespace lark::bake
