/*
 * Feeds tiny made-up pictures through SVG rendering, atlas packing and the whole picture bake, and
 * checks texels, sizes and files against values worked out by hand. The tests that need input on
 * disk write it to temporary folders named after the process id, so that runs side by side do not
 * share files, and delete it after the last call that reads it. Rendered rows count from the
 * bottom up.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "bake/core/AtlasPacker.h"
#include "bake/core/Bake.h"
#include "bake/core/Files.h"
#include "bake/core/Svg.h"
#include "bake/pictures/PictureJobs.h"

namespace lark::bake {
namespace {

TEST(Svg, PastesMotifsAndGivesStraightBledTexelsBottomUp) {
    const fs::path motifs = fs::temp_directory_path() / ("larkspin-motifs-" + std::to_string(getpid()));
    WriteBytes(motifs / "band.svg", R"(<rect width="4" height="2" fill="${tone}" opacity=".5"/>)");
    const std::string root = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4" data-density="3">)";
    const Svg svg = Svg::FromText(root + R"(<?include band tone="#ff0000"?></svg>)", motifs);
    EXPECT_THROW(Svg::FromText(root + "<?include band?></svg>", motifs), std::runtime_error);
    EXPECT_THROW(Svg::FromText(root + "<g></svg>").Render(), std::runtime_error);
    // The motifs are gone before Render runs, so FromText has to have pasted their text already.
    fs::remove_all(motifs);

    EXPECT_EQ(svg.Attribute("data-density"), "3");
    const Image image = svg.Render(2.f);
    ASSERT_EQ(image.height, 8);
    // The band fills the upper half of the view box, rows 4 to 7 at a scale of 2. Its red stays
    // 255 at half alpha, where premultiplied colour would be about 128.
    EXPECT_EQ(image.At(0, 7).r, 255);
    EXPECT_NEAR(image.At(0, 7).a, 128, 1);
    // Nothing is drawn here, yet the clear texel must carry the band's red, or filtering along the
    // edge would mix in another colour.
    EXPECT_EQ(image.At(0, 0).r, 255);
    EXPECT_EQ(image.At(0, 0).a, 0);
}

TEST(AtlasPacker, EverySpriteIsFoundWholeAtItsRectangleWithItsEdgeAroundIt) {
    std::vector<SpritePicture> sprites;
    for (uint8_t i = 1; i <= 40; ++i) {
        // Widths fall within 5 to 35 and heights within 3 to 45: sprite 1 is 12 by 14, sprite 40
        // is 6 by 13. The red value equals the name, so a texel tells whose it is in whatever
        // order the sprites are packed.
        Image image(5 + i * 7 % 31, 3 + i * 11 % 43);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) image.At(x, y) = {i, 0, 0, 255};
        }
        sprites.push_back({std::to_string(i), image});
    }
    const PackedAtlas atlas = PackAtlas(sprites, 0.5f);
    ASSERT_EQ(atlas.sprites.size(), sprites.size());
    for (const auto& place : atlas.sprites) {
        // Both loops run one texel past the rectangle on either side, where the sprite's own edge
        // must be repeated.
        for (int y = place.y - 1; y <= place.y + place.height; ++y) {
            for (int x = place.x - 1; x <= place.x + place.width; ++x) {
                ASSERT_EQ(atlas.image.At(x, atlas.image.height - 1 - y).r, std::stoi(place.name));
            }
        }
    }
    EXPECT_THROW(PackAtlas({{"wide", Image(5000, 1)}}, 1), std::runtime_error);
}

TEST(PictureJobs, BakeVariantsAndBordersAlikeEveryTimeAndNameABrokenSprite) {
    const fs::path root = fs::temp_directory_path() / ("larkspin-pictures-" + std::to_string(getpid()));
    const auto draw = [&](const std::string& file, const std::string& attributes) {
        WriteBytes(root / "content" / file, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10" )" +
                                                attributes + R"(><circle r="9" fill="teal"/></svg>)");
    };
    const auto bake = [&](const char* folder) {
        Plan plan(root);
        AddPictureJobs(plan);
        return Bake(plan, {.dataFolder = root / folder});
    };
    fs::create_directories(root / "tools/bake/core");
    fs::create_directories(root / "tools/bake/pictures");
    draw("textures/spa/Prop/jar.svg", R"(data-density="2" data-variants="_1x _4x")");
    draw("atlases/kit/pill.svg", R"(data-border="1 2 3 4")");
    draw("backgrounds/beach.svg", "");
    EXPECT_TRUE(bake("one").errors.empty());

    // The view box is 20 wide. The plain jar takes its density of 2 and comes to 40, while the
    // suffixes stand for densities of 1 and 4.
    const std::pair<std::string, int> kWidths[] = {{"jar_1x", 20}, {"jar", 40}, {"jar_4x", 80}};
    for (const auto& [name, width] : kWidths) {
        EXPECT_EQ(DecodeImage(ReadBytes(root / "one/resources/Prop" / (name + ".png")), name).value().width, width);
    }
    const auto atlas = nlohmann::json::parse(ReadBytes(root / "one/resources/kit.atlas"));
    EXPECT_EQ(atlas["pixelSize"], 0.5);
    // At half a unit to the pixel, the border of 1 2 3 4 units doubles.
    EXPECT_EQ(atlas["sprites"][0]["border"], nlohmann::json({2, 4, 6, 8}));
    EXPECT_TRUE(fs::exists(root / "one/streaming/assetbundles/bgs/beach_1x.texab"));

    bake("two");
    for (const auto& file : FilesBelow(root / "one")) {
        EXPECT_EQ(ReadBytes(file), ReadBytes(root / "two" / file.lexically_relative(root / "one"))) << file;
    }

    // A stray < inside the root tag breaks the XML. Bake must report that as one error that names
    // the sprite, not throw.
    draw("atlases/kit/torn.svg", "<");
    const auto errors = bake("one").errors;
    fs::remove_all(root);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("kit/torn.svg"), std::string::npos);
}

}  // namespace
}  // namespace lark::bake
