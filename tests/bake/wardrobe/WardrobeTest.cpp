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

// Seen from behind, wings hide most of what her neck and hair leave of a necklace; from ahead they hide none of it.
TEST(Studio, SeesAnItemOnlyWhereNothingElseHidesIt) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, SkeletonModel());
    const WardrobeItem& necklace = wardrobe.Item("necklace_001");
    std::vector<Sight> fromAhead, fromBehind;
    for (const char* wings : {"", "fairy_wings_001"}) {
        std::vector<std::string> names{necklace.Name()};
        if (*wings) names.emplace_back(wings);
        studio.Dress(Outfit::Completed(wardrobe, names));
        studio.Pose(DollPose());
        const auto sights =
            studio.SightsOf(necklace, {studio.Frame({&necklace}, 0, 0), studio.Frame({&necklace}, 180, 0)});
        fromAhead.push_back(sights[0]);
        fromBehind.push_back(sights[1]);
    }
    EXPECT_GT(fromAhead[0].shown, .1f);
    EXPECT_LT(fromAhead[0].hidden, fromAhead[0].shown / 4);  // only the back of it, behind her neck
    EXPECT_NEAR(fromAhead[1].shown, fromAhead[0].shown, fromAhead[0].shown * .05f);
    EXPECT_GT(fromBehind[0].shown, fromBehind[0].hidden / 4);  // her neck hides the front of it
    EXPECT_LT(fromBehind[1].shown, fromBehind[1].hidden / 10);
    EXPECT_NEAR(fromBehind[1].shown + fromBehind[1].hidden, fromBehind[0].shown + fromBehind[0].hidden, .01f);
}

}  // namespace
}  // namespace lark::bake
