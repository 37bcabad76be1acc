// What the child tells the make-up items apart by: their icons, and the brows on her skin.

#include <gtest/gtest.h>

#include "bake/core/Svg.h"
#include "bake/doll/mesh/DollModel.h"
#include "bake/studio/Collage.h"
#include "bake/studio/Icons.h"
#include "bake/studio/Studio.h"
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

// The share of two icons where they differ plainly.
float ShareThatDiffers(const Image& a, const Image& b) {
    const auto differs = [](Color32 p, Color32 q) { return glm::length(Vec3(p.r - q.r, p.g - q.g, p.b - q.b)) > 64; };
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differing += differs(a.pixels[i], b.pixels[i]);
    return float(differing) / a.pixels.size();
}

// Two items of a category that is drawn in lines differ at a glance in their icons, which are renders of them on her
// face. A liner that was a twin of another differed in a hundredth of the icon. Soft powders, which differ in gentle
// shades, are beyond so plain a measure.
TEST(MakeUp, NoTwoIconsOfACategoryAreTwins) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, SkeletonModel());
    for (const char* name : {"eyebrow", "eyelash", "eyeliner", "eyecolor", "painting"}) {
        const WardrobeCategory& category = CategoryNamed(wardrobe, name);
        const std::vector<Image> icons = IconsOf(category, wardrobe, studio);
        for (size_t i = 0; i < icons.size(); ++i)
            for (size_t j = i + 1; j < icons.size(); ++j) {
                EXPECT_GT(ShareThatDiffers(icons[i], icons[j]), .015f)
                    << category.items[i].Name() << " and " << category.items[j].Name();
            }
    }
}

// A brow's icon shows the brow on her skin, and nothing darker than both of them: a half-cut dark eye under it, with
// its white catchlight, took the eye from the brow and read as a beetle.
TEST(MakeUp, BrowIconsShowTheBrowAndNothingDarker) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, SkeletonModel());
    const WardrobeCategory& category = CategoryNamed(wardrobe, "eyebrow");
    const std::vector<Image> icons = IconsOf(category, wardrobe, studio);
    const auto luma = [](Vec3 c) { return dot(c, Vec3(.3f, .59f, .11f)); };
    const float skin = luma(Outfit{}.skin);
    for (size_t i = 0; i < icons.size(); ++i) {
        const float floor = std::min(skin, luma(category.items[i].row.Tone("color"))) - .12f;
        int opaque = 0, darker = 0;
        for (const Color32& p : icons[i].pixels) {
            if (p.a < 255) continue;
            ++opaque;
            darker += luma(Vec3(p.r, p.g, p.b) / 255.f) < floor;
        }
        EXPECT_LT(darker, opaque / 200) << category.items[i].Name();
    }
}

// How many pixels of two pictures differ plainly.
int PixelsThatDiffer(const Image& a, const Image& b) {
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 p = a.pixels[i], q = b.pixels[i];
        differing += glm::length(Vec3(p.r - q.r, p.g - q.g, p.b - q.b)) > 64;
    }
    return differing;
}

// On her whole face, at the size the item sheets show it, every brow, lash style and lip colour changes something a
// child sees when she taps from one to another: a patch of plainly other pixels on her two brows, round her two eyes
// or on her lips. Lipsticks and glosses go on the same lips, so they are told apart as one set. Four lash styles that
// were one arc differed by 334 pixels at least, four brows by 240, and a lipstick and two glosses by 48.
// Lashes are fine strokes that a tablet shows at half that size, where strokes of one length and spacing blur into
// the same dark fringe: there, too, every two styles differ in their outline. Four black fringes that differed only in
// curl and weight kept 87 to 138 plainly other pixels of the half-sized face.
TEST(MakeUp, EveryTwoItemsOfACategoryLookOtherOnHerFace) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, SkeletonModel());
    const Framing face{{0, .565f, 0}, .18f};
    struct Set {
        std::vector<std::string> categories;
        int enough;            // pixels
        int enoughHalved = 0;  // pixels of the picture at half its size
    };
    for (const Set& set : {Set{{"eyebrow"}, 250}, Set{{"eyelash"}, 350, 145}, Set{{"lipstick", "lip_gloss"}, 120}}) {
        std::vector<std::pair<std::string, Image>> shots;
        for (const std::string& category : set.categories)
            for (const WardrobeItem& item : CategoryNamed(wardrobe, category).items) {
                studio.Dress(Outfit::Completed(wardrobe, {item.Name()}));
                shots.emplace_back(item.Name(), studio.Shoot(face, 400, 400));
            }
        for (size_t i = 0; i < shots.size(); ++i)
            for (size_t j = i + 1; j < shots.size(); ++j) {
                const int differing = PixelsThatDiffer(shots[i].second, shots[j].second);
                EXPECT_GT(differing, set.enough) << shots[i].first << " and " << shots[j].first;
                if (set.enoughHalved == 0) continue;
                const int halved = PixelsThatDiffer(Halved(shots[i].second), Halved(shots[j].second));
                EXPECT_GT(halved, set.enoughHalved) << shots[i].first << " and " << shots[j].first << " at half size";
            }
    }
}

// On her face at the size the item sheets show it, a brow shows on every skin: on the skin that it stands out from
// least, at least three fifths as many of its pixels stand plainly apart as on the one it stands out from most.
// Dark-brown brows that all but vanished on the darkest skin kept from two fifths to a half there, and yellow dots on a
// tan skin a third.
TEST(MakeUp, EveryBrowShowsOnHerFaceInEverySkin) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, SkeletonModel());
    const Framing brows{{0, .6f, 0}, .08f};
    const std::vector<Row> skins = ReadTable(wardrobe.folder / "skins.ini");
    const WardrobeCategory& category = CategoryNamed(wardrobe, "eyebrow");
    const auto shoot = [&](const WardrobeItem* brow, Vec3 skin) {
        Outfit outfit = Outfit::Completed(wardrobe, brow ? std::vector{brow->Name()} : std::vector<std::string>{});
        std::erase_if(outfit.items, [&](const WardrobeItem* item) { return &wardrobe.CategoryOf(*item) == &category; });
        if (brow) outfit.items.push_back(brow);
        outfit.skin = skin;
        studio.Dress(outfit);
        return studio.Shoot(brows, 400, 200);
    };
    std::vector<Image> bare;
    for (const Row& skin : skins) bare.push_back(shoot(nullptr, skin.Tone("color")));
    for (const WardrobeItem& brow : category.items) {
        std::vector<int> shown;
        for (size_t i = 0; i < skins.size(); ++i)
            shown.push_back(PixelsThatDiffer(shoot(&brow, skins[i].Tone("color")), bare[i]));
        const auto [least, most] = std::ranges::minmax_element(shown);
        EXPECT_GE(*least * 5, *most * 3) << brow.Name() << " on " << skins[least - shown.begin()].Name();
    }
}

// Lip colours are drawn whole, not mirrored, yet her two mouth corners end alike: a pattern that stops short of one
// corner and runs into the other left a hard, stepped notch there. The corners are compared in the paint itself, where
// stripes that ran into one corner differed from their mirror image by over a quarter of full colour, and every
// pattern drawn alike on both sides by about a thousandth.
TEST(MakeUp, LipColoursEndAlikeAtBothCornersOfHerMouth) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    // The face picture's centre line lies between texel columns 565 and 566, and a face unit is 1.39 texels across and
    // 1.15 up (see FacePicture): these are her mouth's two outer ends, from 46 to 58 units out and from 128 to 178
    // down.
    const auto premultiplied = [](Color32 c) { return Vec3(c.r, c.g, c.b) * (c.a / 255.f) / 255.f; };
    for (const char* name : {"lipstick", "lip_gloss"})
        for (const WardrobeItem& lips : CategoryNamed(wardrobe, name).items) {
            const Image paint = PaintOf(wardrobe, lips);
            float apart = 0;
            int texels = 0;
            for (int row = 340; row <= 397; ++row)
                for (int column = 630; column <= 646; ++column) {
                    const Color32 p = paint.At(column, row), q = paint.At(1131 - column, row);
                    if (std::max(p.a, q.a) < 32) continue;
                    apart += glm::length(premultiplied(p) - premultiplied(q));
                    ++texels;
                }
            ASSERT_GT(texels, 100) << lips.Name();
            EXPECT_LT(apart / texels, .03f) << lips.Name();
        }
}

// The hue of a colour in degrees, from -180 to 180, red at 0 and yellow at 60.
float HueOf(Vec3 c) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    if (high == low) return 0;
    const float hue = high == c.r   ? (c.g - c.b) / (high - low)
                      : high == c.g ? (c.b - c.r) / (high - low) + 2
                                    : (c.r - c.g) / (high - low) + 4;
    return hue > 3 ? 60 * hue - 360 : 60 * hue;
}

// Blush makes her cheeks rosy on every skin. Where it changes her face, the colour it leaves lies between pink and red,
// never as far as orange: a coral on the darker skins, which are orange themselves, read as a muddy smudge at 16 to
// 19 degrees, and orange dots at 22 to 27.
TEST(MakeUp, EveryBlushIsRosyOnEverySkin) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, SkeletonModel());
    const Framing face{{0, .565f, 0}, .18f};
    const auto shoot = [&](std::vector<std::string> items, Vec3 skin) {
        Outfit outfit = Outfit::Completed(wardrobe, items);
        outfit.skin = skin;
        studio.Dress(outfit);
        return studio.Shoot(face, 400, 400);
    };
    for (const Row& skin : ReadTable(wardrobe.folder / "skins.ini")) {
        const Image bare = shoot({}, skin.Tone("color"));
        for (const WardrobeItem& blush : CategoryNamed(wardrobe, "cheek").items) {
            const Image painted = shoot({blush.Name()}, skin.Tone("color"));
            Vec3 left{0};
            int changed = 0;
            for (size_t i = 0; i < bare.pixels.size(); ++i) {
                const Color32 p = painted.pixels[i], q = bare.pixels[i];
                if (glm::length(Vec3(p.r - q.r, p.g - q.g, p.b - q.b)) < 24) continue;
                left += Vec3(p.r, p.g, p.b);
                ++changed;
            }
            ASSERT_GT(changed, 200) << blush.Name() << " on " << skin.Name();
            EXPECT_LT(HueOf(left / float(changed)), 10) << blush.Name() << " on " << skin.Name();
        }
    }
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

// Shut, a liner drawn along her lashes comes down with the lid as one thin band. Where its ends climbed the steep
// corners of the open eye, or a flick sprang from the lid there, the corner stayed put as the lid came down and left
// a torn spike standing up out of the band: 16 to 21 pixels tall across the eye at this size, where the band
// itself is at most 14.
TEST(MakeUp, ALinerAlongTheLashesFoldsWithHerShutLid) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, SkeletonModel());
    studio.Pose({.face = {.blink = {1, 1}}});
    const Framing eyes{{0, .562f, .04f}, .036f};
    studio.Dress(Outfit::Completed(wardrobe, {}));
    const Image bare = studio.Shoot(eyes, 400, 200);
    const auto inked = [](Color32 a, Color32 b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)) > 64; };
    for (const char* liner : {"eyeliner_001", "eyeliner_006", "eyeliner_007", "eyeliner_008"}) {
        studio.Dress(Outfit::Completed(wardrobe, {liner}));
        const Image painted = studio.Shoot(eyes, 400, 200);
        int tallest = 0;
        for (auto [from, to] : {std::pair{45, 155}, {240, 350}})  // each eye from corner to corner
            for (int x = from; x <= to; ++x) {
                int top = -1, bottom = -1;
                for (int y = 0; y < bare.height; ++y)
                    if (inked(painted.At(x, y), bare.At(x, y))) (top < 0 ? top : bottom) = y;
                if (top >= 0) tallest = std::max(tallest, std::max(bottom, top) - top + 1);
            }
        EXPECT_LE(tallest, 15) << liner;
    }
}

}  // namespace
}  // namespace lark::bake
