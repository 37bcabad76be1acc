#include <gmock/gmock.h>

#include "bake/core/Files.h"
#include "bake/doll/mesh/DollModel.h"
#include "bake/doll/rig/DollPose.h"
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

// Seen edge-on, a hem of lobes takes the mean of its row: its coverage, and the colour of what covers it, unmixed
// with the colour that clear texels happen to hold.
TEST(Wardrobe, ALobedHemClosesIntoTheMeanOfItsRow) {
    constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kClearBlue{0, 0, 255, 0};
    const std::vector<std::pair<std::array<Color32, 4>, Color32>> rows{
        {{kRed, kRed, kClearBlue, kClearBlue}, {255, 0, 0, 128}},
        {{kClearBlue, kClearBlue, kClearBlue, kClearBlue}, {0, 0, 255, 0}},
        {{kRed, kClearBlue, kGreen, kClearBlue}, {128, 128, 0, 128}},
        {{kGreen, kGreen, kGreen, {0, 255, 0, 51}}, {0, 255, 0, 204}},
    };
    Image strip(4, int(rows.size()));
    for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < 4; ++x) strip.At(x, y) = rows[y].first[x];
    const Image means = RowMeans(strip);
    ASSERT_EQ(means.width, 1);
    ASSERT_EQ(means.height, strip.height);
    for (int y = 0; y < strip.height; ++y) EXPECT_EQ(means.At(0, y), rows[y].second) << "row " << y;

    // The shipped hems of petals, points and scallops each carry their picture's row means, lobes and all.
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    for (const char* name : {"skirt_006", "dress_018", "dress_007"}) {
        const auto& pieces = wardrobe.Item(name).design.pieces;
        const auto hem = std::ranges::find_if(pieces, [](const Piece& piece) {
            return piece.finish.floats.contains("_Lobed") && piece.finish.floats.at("_Lobed") > 0;
        });
        ASSERT_NE(hem, pieces.end()) << name;
        const auto picture = [&](const char* property) {
            const auto found =
                std::ranges::find(hem->finish.textures, property, &std::pair<std::string, Picture>::first);
            if (found == hem->finish.textures.end()) throw std::runtime_error(std::string(name) + " lacks " + property);
            return found->second;
        };
        const Picture main = picture("_MainTex"), row = picture("_RowTex");
        EXPECT_NE(main.name, row.name) << name;
        const Image cloth = Rendered(main), baked = Rendered(row);
        ASSERT_EQ(baked.width, 1) << name;
        ASSERT_EQ(baked.height, cloth.height) << name;
        int lobed = 0;
        for (int y = 0; y < cloth.height; ++y) {
            int covered = 0;
            for (int x = 0; x < cloth.width; ++x) covered += cloth.At(x, y).a;
            EXPECT_NEAR(baked.At(0, y).a, float(covered) / float(cloth.width), .5f) << name << " row " << y;
            lobed += baked.At(0, y).a > 40 && baked.At(0, y).a < 215;
        }
        EXPECT_GE(lobed, 3) << name << " shows no rows of lobes";
    }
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

// Shut, each lid is lit as the skin it lies over would be, so that no paler patch or edge shows round her closed eyes;
// half shut, too, or the lid shows as a fold in her skin when she turns her head.
// Both are posed as the game poses them, and compared where the lid lies over the skin seen from the front.
TEST(Doll, ShutLidsAreLitAsTheSkinBeneathThem) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Shape face;
    for (const WardrobeCategory& category : wardrobe.categories)
        if (category.Name() == "face")
            for (const Piece& piece : category.items.front().design.pieces) face += piece.shape();
    // How far each is shut, and the most the light may turn between lid and skin there.
    for (const auto& [blink, limit] : {std::pair{1.f, 5.f}, {.6f, 6.f}}) {
        const BoneMatrices skinning = SkinningMatrices(Solve({.face = {.blink = {blink, blink}}}));
        const auto onLid = [](const ShapeVertex& vertex) {
            for (int i = 0; i < 4; ++i)
                for (float side : kSides)
                    if (vertex.weights.bones[i] == Sided(Bone::LidOut, side) ||
                        vertex.weights.bones[i] == Sided(Bone::LidIn, side))
                        return true;
            return false;
        };
        std::vector<Vec3> positions, normals;
        for (const ShapeVertex& vertex : face.vertices) {
            Mat4 blend(0);
            for (int i = 0; i < 4; ++i) blend += skinning[vertex.weights.bones[i]] * vertex.weights.shares[i];
            positions.push_back(blend * Vec4(vertex.position, 1));
            normals.push_back(normalize(Vec3(blend * Vec4(vertex.normal, 0))));
        }
        // The skin's normal where a line of sight through the point meets it, nearest the camera, if that lies behind
        // it.
        const auto skinNormalUnder = [&](Vec3 p) {
            std::optional<Vec3> normal;
            float nearest = -1e9f;
            for (glm::uvec3 t : face.triangles) {
                if (onLid(face.vertices[t.x]) || onLid(face.vertices[t.y]) || onLid(face.vertices[t.z])) continue;
                const Vec2 a = positions[t.x], ab = Vec2(positions[t.y]) - a, ac = Vec2(positions[t.z]) - a,
                           ap = Vec2(p) - a;
                const float area = ab.x * ac.y - ab.y * ac.x;
                if (abs(area) < 1e-12f) continue;
                const float v = (ap.x * ac.y - ap.y * ac.x) / area, w = (ab.x * ap.y - ab.y * ap.x) / area;
                if (v < 0 || w < 0 || v + w > 1) continue;
                const float z = mix(positions[t.x].z, positions[t.y].z, v) + w * (positions[t.z].z - positions[t.x].z);
                if (z < nearest) continue;
                nearest = z;
                normal = normalize(normals[t.x] * (1 - v - w) + normals[t.y] * v + normals[t.z] * w);
            }
            return nearest < p.z ? normal : std::nullopt;
        };
        // At its corners and across the middle of each of its triangles, where the two interpolate differently.
        int lidPoints = 0;
        float worst = 0;
        for (glm::uvec3 t : face.triangles) {
            if (!onLid(face.vertices[t.x]) && !onLid(face.vertices[t.y]) && !onLid(face.vertices[t.z])) continue;
            for (Vec3 share : {Vec3(1, 0, 0), Vec3(1, 1, 1) / 3.f}) {
                const Vec3 p = positions[t.x] * share.x + positions[t.y] * share.y + positions[t.z] * share.z;
                const Vec3 n = normalize(normals[t.x] * share.x + normals[t.y] * share.y + normals[t.z] * share.z);
                const std::optional<Vec3> skin = skinNormalUnder(p);
                if (!skin) continue;
                ++lidPoints;
                worst = std::max(worst, glm::degrees(std::acos(std::min(dot(*skin, n), 1.f))));
            }
        }
        EXPECT_GT(lidPoints, 100);
        // Across a long triangle the skin's own rows bend its light: at the corners such slivers drew a pale rim.
        EXPECT_LT(worst, limit) << "degrees between a lid shut by " << blink << " and the skin beneath it";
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
    // Her neck and hair hide all of it but a glimpse of the chain beside her nape, and wings hide most of that.
    EXPECT_GT(fromBehind[0].shown, 0);
    EXPECT_LT(fromBehind[0].shown, fromBehind[0].hidden / 10);
    EXPECT_LT(fromBehind[1].shown, fromBehind[0].shown / 4);
    EXPECT_NEAR(fromBehind[1].shown + fromBehind[1].hidden, fromBehind[0].shown + fromBehind[0].hidden, .01f);
}

}  // namespace
}  // namespace lark::bake
