/*
 * Builds a frock and a pair of slippers from formulas. Both makers read the row's tones at once
 * and give the builders copies, so that a mesh can still be built after its maker has returned.
 */
#include "bake/doll/figure/Measurements.h"
#include "bake/doll/mesh/Trimmings.h"
#include "bake/wardrobe/makers/Makers.h"

namespace lark::bake {
namespace {

constexpr int kFolds = 12;

Shape Bodice(Vec3 cloth, Vec3 trim, Vec3 sash) {
    // Lowest at the sides, .4705, and .4845 at front and back. Without abs, pow would give NaN for
    // a negative cosine.
    const auto neckline = [](float angle) { return .4705f + .014f * pow(abs(cos(angle)), 1.2f); };
    Shape bodice = Surface(20, 5, [&](float u, float v) {
        return ShapeVertex{OnTorso(kTurn * u, mix(.405f, neckline(kTurn * u), v), .0016f), {}, {cloth, 1}};
    });
    // Three columns to each of the 16 scallops sample the wave at 1, -.5 and -.5, so the edge
    // drops by .0108 or .0081.
    bodice += Surface(48, 2, [&](float u, float v) {
        const float angle = kTurn * u, wave = cos(angle * 16);
        const float y = neckline(angle) + .002f - v * (.009f + .0018f * wave);
        return ShapeVertex{OnTorso(angle, y, .001f + .0012f * v + Arch(v) * (.0028f + .0006f * wave)), {}, {trim, 1}};
    });
    // Covers the join: the skirt starts at .414, and the bodice reaches down inside it to .405.
    bodice += Surface(20, 2, [&](float u, float v) {
        return ShapeVertex{OnTorso(kTurn * u, mix(.408f, .425f, v), .0028f + .0016f * Arch(v)), {}, {sash, 1}};
    });
    bodice += Bow(sash, 1.25f).Moved(Place(OnTorso(0, .417f, .008f), kForward, .021f));
    return bodice.Weighted(UpperBodyWeights);
}

Shape BellSkirt() {
    return Surface(kFolds * 6, 7, [](float u, float v) {
        // Only a whole number of folds lets the last column meet the first. The inner sine makes
        // their widths uneven.
        const float angle = kTurn * u, fold = cos(angle * kFolds + .9f * sin(3 * angle));
        const float radius = mix(.028f, .115f, mix(v, sin(v * 1.48f), .85f)) * (1 + .07f * fold * v);
        const float y = mix(.414f, .215f, mix(v, 1 - cos(v * kPi / 2), .72f));
        const Vec3 p{radius * sin(angle), y, radius * cos(angle) * mix(.84f, .92f, v)};
        // Alpha falls only in the hollows, where fold is negative, down to .45 at the hem.
        return ShapeVertex{p, {u * kFolds, 1 - v}, {1, 1, 1, 1 - .55f * v * Clamp01(-fold)}, SkirtWeights(p)};
    });
}

Shape Slipper(Vec3 leather, Vec3 bead) {
    // One oval for each of the six rows below, from v = 0 to 1 in fifths; a new oval needs a new
    // row and factor.
    const Oval last[] = {{0, 0, 0, .013},           {0, .0125, .027, .014},    {.004, .0142, .029, .014},
                         {.011, .0146, .029, .014}, {.018, .013, .0245, .011}, {.0215, .011, .018, .007}};
    Shape slipper = Surface(14, 5, [&](float u, float v) {
        // Lifts the rim by up to .008 where the cosine is below .3, and leaves the rest level.
        const Vec3 heel = kUp * v * v * .008f * Clamp01(.3f - cos(kTurn * u));
        return ShapeVertex{
            last[std::lround(v * 5)].At(kTurn * u) + heel + kRight * kHip.x, {}, {leather * (v < .3f ? .7f : 1), 1}};
    });
    slipper += Surface(12, 2, [&](float u, float v) {
        return ShapeVertex{OnLeg(kTurn * u, mix(.034f, .04f, v), .0012f + .0008f * Arch(v)), {}, {leather, 1}};
    });
    return slipper += Ball(bead, 7, 4).Moved(Place({kHip.x, .021, .031}, kForward, .0052f));
}

}  // namespace

Design MakeFrock(const Row& row) {
    Design design;
    const Vec3 cloth = row.Tone("color"), trim = row.Tone("trim"), sash = row.Tone("sash");
    if (row.Text("bodice", "yes") == "yes") design.pieces.push_back({{}, [=] { return Bodice(cloth, trim, sash); }});
    if (row.Text("skirt", "yes") == "yes") {
        Picture fold = Drawn(80, 320, "0 0 60 240", Fragment("cloth/scalloped_fold", row));
        // BellSkirt's u runs from 0 to kFolds, one picture to a fold.
        fold.repeats = true;
        design.pieces.push_back({{"Doll/Lace", {{"_MainTex", fold}}}, BellSkirt});
    }
    return design;
}

Design MakeSlippers(const Row& row) {
    const Vec3 leather = row.Tone("color"), bead = row.Tone("trim");
    return {{{{"Doll/Gloss"}, [=] { return Slipper(leather, bead).OnBothSides().Weighted(LegWeights); }}}};
}

}  // namespace lark::bake
