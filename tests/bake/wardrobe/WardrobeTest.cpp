#include <gmock/gmock.h>

#include "bake/core/Files.h"
#include "bake/doll/mesh/DollModel.h"
#include "bake/studio/Studio.h"
#include "bake/wardrobe/Wardrobe.h"

namespace lark::bake {
namespace {

TEST(Wardrobe, AMistakeInATableIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[a]\nmaker = wig", "hair.ini:2: [a] names an unknown maker"},
        {"[a]\nfront = wispy\nback = bob\ncolor = #ff88", "hair.ini:2: [a] \"#ff88\" is not a colour"},
        {"[a]\nfront = wispy\ncolor = #ff8800", "hair.ini:2: [a] has no \"back\""},
        {"[a]\nmaker = lashes\ncount = 3x\nlength = 30", "\"3x\" is not a number"},
        {"[a]\nslot = elbow", "hair.ini:2: [a] names an unknown slot"},
        {"[a]\nmaker = brows\nart = none", "hair.ini:2: [a]"},
        {"[a]\nmaker = lashes\ncount = 3\nlength = 30\n[a]", "hair.ini:6: [a] has the name of another item"},
        {"[a]\nwispy", "hair.ini:3: neither"},
    };
    for (const auto& [table, message] : cases) {
        const TemporaryFolder folder;
        for (const char* empty : {"slots.ini", "skins.ini"}) WriteBytes(folder.Path() / empty, "");
        WriteBytes(folder.Path() / "categories.ini", "[hair]\npack = dressup");
        WriteBytes(folder.Path() / "dressup/hair.ini", std::string("maker = hair\n") + table);
        EXPECT_THAT([&] { Wardrobe::Read(folder.Path()); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
}

// Products that are painted on differ in their pattern, and so do their icons, which are those patterns on her face.
TEST(Wardrobe, NoTwoProductsOfAPaintedCategoryShareAPattern) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    int painted = 0;
    for (const WardrobeCategory& category : wardrobe.categories) {
        if (!category.row.Has("paint_mask")) continue;
        ++painted;
        std::map<std::string, std::string> firstWith;
        for (const WardrobeItem& item : category.items) {
            const auto [first, fresh] = firstWith.emplace(item.row.Text("art"), item.Name());
            EXPECT_TRUE(fresh) << item.Name() << " has the pattern of " << first->second;
        }
    }
    EXPECT_GE(painted, 5);
}

TEST(Doll, ShutLidsHideTheEyesWhereverTheMorphsPutThem) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, SkeletonModel());
    // Nothing else on her face is bluer than it is red.
    const auto irisPixels = [&](float blink) {
        studio.Pose({.face = {.blink = {blink, blink}}});
        const Image face = studio.Shoot({{0, .562f, .04f}, .03f}, 400, 200);
        return std::ranges::count_if(face.pixels, [](Color32 pixel) { return pixel.b > pixel.r + 20; });
    };
    Outfit outfit = Outfit::Completed(wardrobe, {"eyecolor_005"});
    for (const char* morph : {"eyesUp", "eyesDown", "eyesWide", "eyesNarrow", "faceBig", "noseHigh"}) {
        outfit.morphs = {{morph, 100}};
        studio.Dress(outfit);
        EXPECT_GT(irisPixels(0), 8000) << morph;
        EXPECT_EQ(irisPixels(1), 0) << morph;
    }
}

// Seen from behind, wings hide most of what her neck and hair leave of a necklace; from ahead nothing hides it.
TEST(Studio, SeesAnItemOnlyWhereNothingElseHidesIt) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, SkeletonModel());
    const WardrobeItem& necklace = wardrobe.Item("necklace_001");
    std::vector<float> fromBehind;
    for (const char* wings : {"", "fairy_wings_001"}) {
        std::vector<std::string> names{necklace.Name()};
        if (*wings) names.emplace_back(wings);
        studio.Dress(Outfit::Completed(wardrobe, names));
        studio.Pose(DollPose());
        const auto shares =
            studio.VisibleShares(necklace, {studio.Frame({&necklace}, 0, 0), studio.Frame({&necklace}, 180, 0)});
        EXPECT_GT(shares[0], .8f) << wings;
        fromBehind.push_back(shares[1]);
    }
    EXPECT_GT(fromBehind[0], .1f);
    EXPECT_LT(fromBehind[1], fromBehind[0] / 3);
}

}  // namespace
}  // namespace lark::bake
