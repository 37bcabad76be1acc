/*
 * Builds hair designs, and a dress design with a headband added. A front and a back are looked up
 * by name and joined in face units, and both the visible hair and its shadow are made from that
 * joined shape. Ornaments form a separate piece, but take the same move and the same weights as
 * the hair, so the two stay together.
 */
#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/hair/HairShadow.h"
#include "bake/doll/hair/Hairstyles.h"
#include "bake/doll/hair/Headband.h"
#include "bake/doll/mesh/Trimmings.h"
#include "bake/wardrobe/garments/Ornaments.h"
#include "bake/wardrobe/makers/Makers.h"

namespace lark::bake {
namespace {

// Red shifts the highlight from strand to strand; green shades the strands.
Picture Strands() {
    std::string stripes;
    for (int x = 0; x < 256; ++x) {
        // Whole numbers of waves fit in the 256 columns, so the pattern meets itself at the edges.
        // The red waves add up to at most .48 and the green to .5, which keeps both within 0 to 1.
        const float a = kTurn * x / 256;
        const Vec3 value{.5f + .22f * sin(17 * a) + .16f * sin(29 * a + 1) + .1f * sin(7 * a),
                         .5f + .25f * sin(13 * a + 2) + .25f * sin(23 * a), 0};
        stripes += "<path d='M" + std::to_string(x) + " 0h1v1h-1z' fill='" + Css(value) + "'/>";
    }
    return {Drawn(256, 1, "0 0 256 1", stripes).svg, true, false, "hair_strands"};
}

// Each is "kind colour x y z size roll", in face units.
Shape Ornaments(const Row& row, const std::string& key) {
    Shape all;
    for (const auto& words : row.Groups(key)) {
        if (words.size() != 7) row.Fail("has an ornament that is not \"kind colour x y z size roll\"");
        const Vec3 at{row.ToNumber(words[2]), row.ToNumber(words[3]), row.ToNumber(words[4])};
        // Below y 0 an ornament faces level instead of downwards, and one further back than z -100
        // faces backwards: at (200, -50, 0) it faces (200, 0, 520).
        const Vec3 facing{at.x, std::max(at.y, 0.f) * .6f, at.z + (at.z < -100 ? -520 : 520)};
        const float size = row.ToNumber(words[5]);
        all +=
            Ornament(row, words[0], row.ToTone(words[1]), size).Moved(Place(at, facing, size, row.ToNumber(words[6])));
    }
    return all;
}

Shape Headband(Vec3 color, Vec3 bowColor) {
    // It goes right round her head, closing at her nape, where it lies over the hair that falls there.
    std::vector<Vec3> path;
    for (Vec3 key : {Vec3(180, -30, 58), {150, -28, 50}, {112, -6, 38}, {82, 18, 36}, {50, 36, 36}, {0, 48, 36}})
        path.push_back(Scalp(key.x, key.y, key.z));
    // Starts at 4 because point 5 is on the middle line and would be doubled.
    for (int i = 4; i >= 0; --i) path.push_back(Sided(path[i], -1));
    Shape band = Surface(10, 80, [&](float u, float v) {
        const Vec3 p = Spline(path, v), along = SplineDirection(path, v);
        // Twenty gathers over 80 rows give four rows to each, just enough to catch its crest and
        // its trough.
        const float ruche = cos(kTurn * 20 * v);
        // Crossing in this order makes `out` point away from the middle of the scalp, whichever
        // way the path runs.
        const Vec3 across = normalize(cross(along, p - kScalpCentre)), out = cross(across, along);
        return ShapeVertex{p + (across * 54.f * cos(kTurn * u) + out * 32.f * sin(kTurn * u)) * (1 + .06f * ruche),
                           {},
                           {color, .8f + .2f * ruche}};
    });
    return band += Bow(bowColor, 0, 2.4f).Moved(Place(Scalp(34, 43, 84), {.3, .3, 1}, 120, -28));
}

}  // namespace

Finish HairFinish(Vec3 color) {
    return {"Doll/Hair", {{"_MainTex", Strands()}}, {{"_Color", {color, 1}}, {"_Graycolor", {color, 1}}}};
}

Design MakeHair(const Row& row) {
    const HairPart front = FindHairFront(row.Text("front")), back = FindHairBack(row.Text("back"));
    // Checked here because both are called only later, when the meshes are built.
    if (!front || !back) row.Fail("names an unknown front or back");
    const Finish finish = HairFinish(row.Tone("color"));
    // Only the front is pressed under the headband; the back is added as it is.
    const auto hair = [=] { return PressedUnderHeadband(front()) += back(); };
    Design design{{{finish, [=] { return hair().Moved(kFaceToDoll).Weighted(HairWeights); }}}};
    // The shadow is worked out in face units, before the move.
    design.pieces.push_back({{"Doll/Shadow"}, [=] { return ShadowOnFace(hair()).Moved(kFaceToDoll); }});
    if (row.Has("ornaments") || row.Has("pairs"))
        design.pieces.push_back({{}, [row] {
                                     Shape ornaments = Ornaments(row, "ornaments");
                                     // Pairs are written for one side and mirrored.
                                     ornaments += Ornaments(row, "pairs").OnBothSides();
                                     return ornaments.Moved(kFaceToDoll).Weighted(HairWeights);
                                 }});
    return design;
}

// A bathrobe, and a band that keeps her hair off her face.
Design MakeSpaTowel(const Row& row) {
    const Vec3 color = row.Tone("headband"), bow = row.Tone("sash");
    Design design = MakeDress(row);
    // The bow on the band takes the colour of the robe's sash.
    design.pieces.insert(design.pieces.begin(), {{}, [=] { return Headband(color, bow).Moved(kFaceToDoll); }});
    return design;
}

}  // namespace lark::bake
