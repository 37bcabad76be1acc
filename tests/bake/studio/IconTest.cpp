#include <gmock/gmock.h>

#include "bake/doll/mesh/DollModel.h"
#include "bake/studio/Icons.h"

namespace lark::bake {
namespace {

// The icons of the dress-up, each category's shot once for all the tests.
class Icons : public testing::Test {
protected:
    static void SetUpTestSuite() {
        wardrobe = new Wardrobe(Wardrobe::Read("content/wardrobe"));
        studio = new Studio(*wardrobe, SkeletonModel());
        icons = new std::map<std::string, Image>;
        for (const WardrobeCategory& category : wardrobe->categories) {
            if (category.row.Text("pack") != "dressup") continue;
            std::vector<Image> shot = IconsOf(category, *wardrobe, *studio);
            for (size_t i = 0; i < shot.size(); ++i) icons->emplace(category.items[i].Name(), std::move(shot[i]));
        }
    }
    static void TearDownTestSuite() {
        delete icons;
        delete studio;
        delete wardrobe;
    }

    // How large the item is in its icon, in texels: the longer side of the box round what is more than its outline.
    static int SizeOf(const std::string& name) {
        const Image& icon = icons->at(name);
        Vec2 low(1e9f), high(-1);
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x)
                if (icon.At(x, y).a > 200) low = min(low, Vec2(x, y)), high = max(high, Vec2(x, y));
        return int(std::max(high.x - low.x, high.y - low.y)) + 1;
    }

    static inline Wardrobe* wardrobe;
    static inline Studio* studio;
    static inline std::map<std::string, Image>* icons;
};

// Perspective brings the near side of an item closer than its bounds tell, which once pushed a skirt's bow, the tops
// of boots and stockings to the icon's edge.
TEST_F(Icons, KeepClearOfTheirEdges) {
    constexpr int kRing = 3;
    for (const auto& [name, icon] : *icons) {
        int touching = 0;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x)
                if (std::min({x, y, icon.width - 1 - x, icon.height - 1 - y}) < kRing && icon.At(x, y).a > 0)
                    ++touching;
        EXPECT_EQ(touching, 0) << name;
    }
}

// Within a category, what is smaller on her is smaller in its icon: a mini crown is not drawn as large as a tiara,
// nor a bob as long as hair down to her waist. Pairs of items and how much smaller the first is at least.
TEST_F(Icons, ShowACategoryAtOneScale) {
    const struct {
        const char *small, *large;
        float atMost;
    } kPairs[] = {
        {"accessories_002", "accessories_001", .85f},  // the mini crown beside the tiara
        {"accessories_002", "accessories_008", .75f},  // and beside the bunny ears
        {"hair_004", "hair_008", .8f},                 // a bob beside hair down to her waist
        {"dress_018", "dress_017", .9f},               // a short dress beside a gown
    };
    for (const auto& pair : kPairs)
        EXPECT_LT(SizeOf(pair.small), pair.atMost * SizeOf(pair.large)) << pair.small << " beside " << pair.large;
}

// Every item stands out from the pale cell that the panel shows it on, white and pastel ones and thin frames too: over
// the whole icon, its texels differ from the cell's colour by a fair amount on average. In the cell's colours of 0 to
// 255, a pale thin frame with a faint edge once made 6, and the paler dresses and wings make about 12.
TEST_F(Icons, StandOutFromTheirCells) {
    constexpr Vec3 kCellTop{255, 228, 237}, kCellBottom{235, 224, 247};  // the ends of the cell's gradient
    constexpr float kLeast = 11;
    for (const auto& [name, icon] : *icons)
        for (const Vec3& cell : {kCellTop, kCellBottom}) {
            float difference = 0;
            for (const Color32 c : icon.pixels)
                difference += distance(mix(cell, Vec3(c.r, c.g, c.b), c.a / 255.f), cell);
            EXPECT_GT(difference / float(icon.pixels.size()), kLeast) << name << " fades into its cell";
        }
}

}  // namespace
}  // namespace lark::bake
