/*
 * Builds small ornaments out of cushions, balls, lathed forms and computed surfaces, and places
 * them where rows ask. A table ties each name to a maker, and every request goes through it, with
 * a level of detail worked out from the size at which the ornament will be seen. Makers work
 * around the origin at a radius of about 1, and the placing code then scales, turns and moves the
 * result. Those marked as standing face forwards on the head, and the others follow the scalp.
 */
#include "bake/wardrobe/garments/Ornaments.h"

#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/mesh/Trimmings.h"
#include "bake/wardrobe/garments/Fabric.h"

namespace lark::bake {
namespace {

const Vec3 kGold = Hue(0xffcf4d), kWhite(1);
const Mat4 kUpright = Turn(-90, kRight);  // stands +z up

// A turn from 0 to 1 that starts at the top and goes towards +x: a quarter gives (1, 0).
Vec2 Round(float u) { return {sin(kTurn * u), cos(kTurn * u)}; }

Shape Lobed(int lobes, float depth, float dent, Vec3 color, int rows = 2) {
    // Dents fall where u * lobes is whole, the top included, and crests halfway between. With a
    // dent of .42 the rim runs from .58 to 1. Four columns to a lobe put a point on each dent and
    // each crest.
    const auto rim = [=](float u) { return Round(u) * (1 - dent * (1 - abs(sin(kPi * u * lobes)))); };
    return Cushion(rim, depth, color, lobes * 4, rows);
}

// Cut in flat facets, lighter and darker by turns, in a gold setting.
Shape Gem(Vec3 color) {
    constexpr int kFacets = 8;
    // The setting has as many sides as the stone has facets, so that their corners line up.
    Shape gem = Lathe({{.8, .12}, {1.02, .1}, {1.08, -.05}, {0, -.2}}, kGold, kFacets);
    const auto facet = [&](std::initializer_list<Vec3> corners, Vec3 tone) {
        // Every facet gets corners of its own, because a shared one could not carry two tones.
        const unsigned first = gem.vertices.size();
        for (Vec3 p : corners) gem.Add({.position = p, .color = {tone, 1}, .normal = normalize(p + kForward)});
        // The corners are listed clockwise as seen from the front, so the fan runs backwards to
        // face +z.
        for (unsigned i = first + 2; i < gem.vertices.size(); ++i) gem.triangles.emplace_back(first, i, i - 1);
    };
    for (int i = 0; i < kFacets; ++i) {
        const Vec2 a = Round(float(i) / kFacets), b = Round(float(i + 1) / kFacets);
        facet({{a * .84f, .1}, {b * .84f, .1}, {b * .45f, .45}, {a * .45f, .45}}, i % 2 ? color * color : color);
        // The first two of the top facets, at the upper right, are nearly white and read as a
        // glint.
        facet({{a * .45f, .45}, {b * .45f, .45}, {0, 0, .5}}, mix(color, kWhite, i < 2 ? .8f : .35f));
    }
    return gem.Moved(Stretch({.86, 1.08, 1}));
}

// Three cups of petals, one in another, each darker towards its middle.
Shape Rose(Vec3 color) {
    Shape rose;
    for (int whorl = 0; whorl < 3; ++whorl) {
        // Whorls of 5, 4 and 3 petals, at scales 1, .7 and .4.
        const int petals = 5 - whorl;
        const Shape cup = Surface(petals * 4, 1, [&](float u, float v) {
            const float lobe = abs(sin(kPi * u * petals));
            const Vec3 tone = mix(color * color * color, mix(color, kWhite, .15f + .25f * lobe), v);
            return ShapeVertex{{Round(u) * v * (.8f + .2f * lobe), .1f * (1 - v)}, {}, {tone, 1}};
        });
        // A whorl's middle rises .1 of its scale, less than the step of .14, so each whorl clears
        // the one behind it. The turn of 36 degrees keeps the petals from lining up.
        rose += cup.Moved(Place(kForward * (.14f * whorl), kForward, 1 - .3f * whorl, 36.f * whorl));
    }
    return rose;
}

Shape Eye(Vec3 color) {
    return Ball(color, 12, 4).Moved(Stretch({.9, 1.1, .5})) +=
           Ball(kWhite, 6, 2).Moved(Place({.2, .35, .45}, kForward, .3f));
}

Shape Leaf(Vec3 color) {
    // Taking the sine twice across the width narrows both ends to points, where a plain ellipse
    // would be round. The middle is half as wide as the leaf is long.
    return Cushion([](float u) { return Round(u) * Vec2(.5f * abs(Round(u).x), 1); }, .14f, color, 8, 2);
}

// Its wings open flat, tipped back only a little, so that seen from aside they read as wings and not as a crumpled
// fold; their rims are round, and rounder where it is seen close.
Shape Butterfly(Vec3 color, float detail) {
    // One lobe serves for both parts of the wing. The finer rim starts at a size of 60, where
    // detail reaches 1.
    const Shape lobe = Cushion(Round, .15f, color, detail >= 1 ? 12 : 10, 2);
    Shape wing = lobe.Moved(Place({.52, .3, 0}, kForward, 1, 38) * Stretch({.62, .42, 1}));
    wing += lobe.Tinted(color).Moved(Place({.36, -.36, 0}, kForward, 1, -48) * Stretch({.44, .3, 1}));
    wing += Cushion(Round, .3f, kWhite, 6, 2).Moved(Place({.66, .42, .13}, kForward, .15f));
    Shape butterfly = wing.Moved(Turn(-8, kUp)).OnBothSides();
    // The body is added after the mirroring, as it lies on the middle and would otherwise be there
    // twice.
    return butterfly += Ball(kGold, 6, 3).Moved(Shift(kForward * .1f) * Stretch({.12, .45, .14}));
}

Shape Seashell(Vec3 color) {
    return Surface(14, 2, [&](float u, float v) {
        // Fans out to 60 degrees on either side of the hinge. The 14 columns fall by turns in a
        // groove and on one of the 7 ribs, so the two numbers must change together.
        const float angle = (u - .5f) * 2.1f, rib = abs(sin(u * 7 * kPi));
        const Vec2 p = Vec2(sin(angle) * .78f, cos(angle)) * v * (1.2f + .3f * Arch(u) + .12f * rib);
        return ShapeVertex{{p.x, p.y - .7f, Arch(v) * (.3f + .08f * rib)}, {}, {mix(color * color, color, rib), 1}};
    });
}

Shape Cherries(Vec3 color) {
    Shape cherry = Ball(color, 12, 3).Moved(Place({.42, -.45, 0}, kForward, .45f));
    // The stalk ends on the middle plane, so that the mirrored pair joins at the top. The leaf
    // comes after the mirroring and stays single.
    cherry += Tube({{.42, -.2, 0}, {.3, .4, 0}, {0, .9, 0}}, {.07, .07}, Hue(0x58b868), 3, 2);
    Shape cherries = cherry.OnBothSides();
    return cherries += Leaf(Hue(0x6fd080)).Moved(Place({.35, .85, .05}, kForward, .42f, -70));
}

Shape Feathers(Vec3 color) {
    Shape wing;
    for (int i = 0; i < 3; ++i)
        wing += Cushion(Round, .12f, color, 8, 2)
                    .Moved(Turn(-15.f - 30 * i, kForward) * Stretch({.24, .8f - .14f * i, 1}) * Shift(kUp));
    return wing;
}

// `point` makes the tip sharp. An ear is a soft pillow, thick for its width and rounded all round, with the pink of
// its inside set into its front; thinner, and with few rows round its edge, it looked like a card cut flat at the top.
Shape Ear(Vec3 color, Vec2 size, float point, float depth = .26f) {
    // Narrows the rim towards the top only: a point of .72 leaves .64 of the width at half height
    // and .28 of it at the tip's end of the curve.
    const auto rim = [=](float u) { return Round(u) * Vec2(1 - point * (.5f + .5f * Round(u).y), 1) * size; };
    Shape ear = Cushion(rim, depth, color, 14, 6);
    // Set .05 short of the full depth, so that the pink sinks into the front instead of floating
    // on it.
    ear += Cushion(rim, .14f, Hue(0xffb4cc), 12, 2).Moved(Place(kForward * (depth - .05f), kForward, .64f));
    // Leaves .4 of the half height below the origin, to be buried in the head. The long ear
    // reaches from -.44 to 1.76.
    return ear.Moved(Shift(kUp * size.y * .6f));
}

Shape Horn(Vec3 color) {
    const Shape horn = Surface(8, 9, [&](float u, float v) {
        // Every other row is a ring 16% wider and paler, which works only while the 9 here matches
        // the number of rows. The radius falls from .3 to nothing at the tip.
        const float groove = std::lround(v * 9) % 2, radius = .3f * (1 - v * v * .3f - v * .7f) * (1 + .16f * groove);
        return ShapeVertex{
            {Round(u) * radius, v * 1.5f + radius * .5f * Round(u).x}, {}, {mix(color, kWhite, groove * .55f), 1}};
    });
    // Twenty degrees short of upright, so the horn leans forwards.
    return horn.Moved(Turn(-70, kRight));
}

// The base starts .2 below the origin, so that no gap shows where the scalp curves away.
Shape Spike(Vec3 color) { return Lathe({{.55, -.2}, {.42, .4}, {.2, .85}, {0, 1}}, color, 6).Moved(kUpright); }

Shape Crown(Vec3 color) {
    constexpr int kPoints = 6;
    Shape crown = Surface(kPoints * 4, 2, [&](float u, float v) {
        // At the rim this gives 1.2 on a point and .6 between two. Four columns to a point catch
        // both exactly.
        const float peak = pow(abs(glm::fract(u * kPoints) * 2 - 1), 1.5f), height = v * mix(.6f, 1.2f, peak * v);
        const Vec2 p = Round(u) * (.8f + .22f * height * height);
        return ShapeVertex{{p.x, height, p.y}, {}, {color, 1}};
    });
    crown += Lathe({{.8, -.3}, {.93, -.1}, {.93, .12}, {.8, .22}}, kWhite, 14).Moved(kUpright);
    crown += Lathe({{.76, .2}, {.62, .62}, {0, .85}}, Hue(0xf0508c), 10).Moved(kUpright);
    for (int i = 0; i < kPoints; ++i) {
        // The points end at a radius of about 1.12 and a height of 1.2, so the pearls sit just on
        // their tips.
        const Vec2 p = Round(float(i) / kPoints) * 1.13f;
        crown += Ball(kWhite, 10, 4).Moved(Place({p.x, 1.26, p.y}, kForward, .15f));
    }
    crown += Gem(Hue(0xff5f9e)).Moved(Place({0, .55, .9}, kForward, .27f));
    return crown.Moved(Turn(30, kRight));
}

// Fits a maker that has no use for detail to the signature the table needs, as a plain function.
template <Shape (*Make)(Vec3)>
Shape Plain(Vec3 color, float) {
    return Make(color);
}

// One entry of the table. The makers are bare function pointers, so a lambda here can capture
// nothing.
struct Kind {
    std::string_view name;
    Shape (*make)(Vec3 color, float detail);
    bool stands = false;  // on the head it faces forwards instead of lying on the scalp
};

// Searched from the top for the name, so names must differ: a second entry of the same name would
// never be reached.
const Kind kKinds[] = {
    {"bow", [](Vec3 color, float detail) { return Bow(color, 0, detail); }},
    // A bow that stands large on a band, where the round of its loops is seen.
    {"big_bow", [](Vec3 color, float detail) { return Bow(color, 0, detail, 14); }},
    {"ribbon", [](Vec3 color, float detail) { return Bow(color, 1.25f, detail); }},
    {"blossom", [](Vec3 color, float detail) { return Blossom(color, kGold, detail + .3f); }},
    {"daisy",
     [](Vec3 color, float) {
         return Lobed(6, .2f, .42f, color) += Cushion(Round, .9f, kGold, 6, 2).Moved(Stretch(Vec3(.34f)));
     }},
    {"bead", [](Vec3 color, float) { return Ball(color, 12, 4); }},
    {"pearl", [](Vec3 color, float) { return Ball(color, 10, 3); }},
    {"pompom", [](Vec3 color, float) { return Lobed(7, .9f, .14f, color, 5); }},
    {"star", Plain<PuffyStar>},
    {"heart", [](Vec3 color, float detail) { return PuffyHeart(color, detail); }},
    {"gem", Plain<Gem>},
    {"rose", Plain<Rose>},
    {"eye", Plain<Eye>},
    {"leaf", Plain<Leaf>},
    {"butterfly", Butterfly},
    {"seashell", Plain<Seashell>},
    {"cherries", Plain<Cherries>},
    {"feathers", Plain<Feathers>, true},
    {"long_ear",
     [](Vec3 color, float) {
         return Ear(color, {.42, 1.1}, .1f, .4f);
     },
     true},
    {"pointed_ear",
     [](Vec3 color, float) {
         return Ear(color, {1.05, .85}, .72f);
     },
     true},
    {"round_ear",
     [](Vec3 color, float) {
         return Ear(color, {.8, .76}, 0);
     },
     true},
    {"horn", Plain<Horn>, true},
    {"spike", Plain<Spike>, true},
    {"crown", Plain<Crown>, true},
};

const Kind& KindOf(const Row& row, const std::string& name) {
    // The lookup reads its name out of a row, so the name is put into a copy under "ornament",
    // which is also the word a failure reports.
    return Chosen(kKinds, Varied(row, {"ornament:" + name}), "ornament");
}

Shape OnHead(const Row& row, const std::string& key, HeadSurface on) {
    Shape all;
    for (const auto& words : row.Groups(key)) {
        // Checked before any word is read by its place in the list.
        if (words.size() != 7) row.Fail("has an ornament that is not \"kind colour around up lift size roll\"");
        const auto number = [&](int i) { return row.ToNumber(words[i]); };
        const Kind& kind = KindOf(row, words[0]);
        const Vec3 at = on(number(2), number(3), number(4)), out = normalize(at - kScalpCentre);
        // Lying ornaments face outwards, levelled a little and turned to the front so they are not
        // seen edge-on. At the side, (1, 0, 0) becomes (1, 0, .45), about 24 degrees forwards,
        // while at the back nothing is added.
        const Vec3 facing =
            kind.stands ? kForward + kRight * out.x * .3f : out * Vec3(1, .6, 1) + kForward * (out.z > -.2f ? .45f : 0);
        all += Ornament(row, words[0], row.ToTone(words[1]), number(5)).Moved(Place(at, facing, number(5), number(6)));
    }
    return all;
}

}  // namespace

Shape Ornament(const Row& row, const std::string& kind, Vec3 color, float size) {
    // A size of 60 gives a detail of 1. Below 42 it stays at .7, and above 102 at 1.7.
    return KindOf(row, kind).make(color, std::clamp(size / 60, .7f, 1.7f));
}

Shape OrnamentAt(const Row& row, const std::string& key, Vec3 at, Vec3 facing, float closeness) {
    const std::vector<std::string> words = row.Words(key);
    // A row without the key gets an empty shape, while one with the wrong number of words fails.
    if (words.empty()) return {};
    if (words.size() != 3) row.Fail("has a " + key + " that is not \"kind colour size\"");
    const float size = row.ToNumber(words[2]);
    // Detail grows more slowly for large ornaments: a size of 10 counts as 40 pixels, but 20 as 60
    // and not 80. The two lines cross near 13.
    return Ornament(row, words[0], row.ToTone(words[1]), std::min(size * 4, 36 + size * 1.2f) * closeness)
        .Moved(Place(at, facing, size / 1000));
}

Shape HeadOrnaments(const Row& row, HeadSurface on) {
    // Only the pairs are mirrored, so a single ornament may sit off the middle.
    return OnHead(row, "ornaments", on) += OnHead(row, "pairs", on).OnBothSides();
}

}  // namespace lark::bake
