#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/core/AtlasPacker.h"
#include "bake/core/Files.h"
#include "bake/core/Svg.h"

namespace lark::bake {
namespace {

TEST(Svg, PastesMotifsAndGivesStraightBledTexelsBottomUp) {
    const fs::path motifs = fs::temp_directory_path() / ("larkspin-motifs-" + std::to_string(getpid()));
    WriteBytes(motifs / "band.svg", R"(<rect width="4" height="2" fill="${tone}" opacity=".5"/>)");
    const std::string root = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4" data-density="3">)";
    const Svg svg = Svg::FromText(root + R"(<?include band tone="#ff0000"?></svg>)", motifs);
    EXPECT_THROW(Svg::FromText(root + "<?include band?></svg>", motifs), std::runtime_error);
    EXPECT_THROW(Svg::FromText(root + "<g></svg>").Render(), std::runtime_error);
    fs::remove_all(motifs);

    EXPECT_EQ(svg.Attribute("data-density"), "3");
    const Image image = svg.Render(2.f);
    ASSERT_EQ(image.height, 8);
    EXPECT_EQ(image.At(0, 7).r, 255);
    EXPECT_NEAR(image.At(0, 7).a, 128, 1);
    EXPECT_EQ(image.At(0, 0).r, 255);
    EXPECT_EQ(image.At(0, 0).a, 0);
}

TEST(AtlasPacker, EverySpriteIsFoundWholeAtItsRectangleWithItsEdgeAroundIt) {
    std::vector<SpritePicture> sprites;
    for (uint8_t i = 1; i <= 40; ++i) {
        Image image(5 + i * 7 % 31, 3 + i * 11 % 43);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) image.At(x, y) = {i, 0, 0, 255};
        }
        sprites.push_back({std::to_string(i), image});
    }
    const PackedAtlas atlas = PackAtlas(sprites, 0.5f);
    ASSERT_EQ(atlas.sprites.size(), sprites.size());
    for (const auto& place : atlas.sprites) {
        for (int y = place.y - 1; y <= place.y + place.height; ++y) {
            for (int x = place.x - 1; x <= place.x + place.width; ++x) {
                ASSERT_EQ(atlas.image.At(x, atlas.image.height - 1 - y).r, std::stoi(place.name));
            }
        }
    }
    EXPECT_THROW(PackAtlas({{"wide", Image(5000, 1)}}, 1), std::runtime_error);
}

}  // namespace
}  // namespace lark::bake
