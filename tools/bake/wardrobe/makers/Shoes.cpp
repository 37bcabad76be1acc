#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/garments/Fabric.h"
#include "bake/wardrobe/garments/Ornaments.h"
#include "bake/wardrobe/makers/Makers.h"

namespace lark::bake {
namespace {

constexpr int kAround = 16;
constexpr float kAnkleTop = .052f;
constexpr float kShaftEase = .0045f;  // leggings tuck into a boot

// The form that every shoe is built on: her foot, with room for a stocking and a rounder toe.
Vec3 OnLast(float angle, float y, float grow) {
    static const std::vector<Oval> last{{0, .012, .0275, .0135},     {.005, .0138, .0295, .014},
                                        {.012, .0144, .0285, .0132}, {.019, .0134, .0243, .0102},
                                        {.026, .0128, .0186, .0048}, {.035, .0131, .015, .0005},
                                        {kAnkleTop, .0149, .0151}};
    return y > kAnkleTop ? OnLeg(angle, y, kShaftEase + grow) : OvalAt(last, y).At(angle, grow) + kRight * kHip.x;
}

// From the toe round to the heel.
float Topline(float angle, float toe, float side, float heel) {
    return Spline<float>({toe, mix(toe, side, .7f), side, mix(side, heel, .6f), heel}, std::acos(cos(angle)) / kPi);
}

Shape Sole(Vec3 color, float height) {
    return Sleeve(OnLast, {{0, -.012f}, {0, .0002f}, {height * .6f, .0009f}, {height, .0002f}}, color, kAround);
}

Shape LowShoe(Vec3 leather, Vec3 piping, float toe, float side, float heel) {
    const auto at = [&](float u, float down, float grow) {
        return OnLast(kTurn * u, mix(Topline(kTurn * u, toe, side, heel), .003f, down), grow);
    };
    Shape shoe = Surface(kAround, 3, [&](float u, float v) { return ShapeVertex{at(u, v, 0), {}, {leather, 1}}; });
    return shoe += Surface(kAround, 1, [&](float u, float v) {
               return ShapeVertex{at(u, mix(-.05f, .11f, v), mix(.0002f, .0008f, v)), {}, {piping, 1}};
           });
}

Shape Boot(Vec3 leather, float height) {
    std::vector<Vec2> profile;
    for (float y : {.003f, .012f, .019f, .026f, .035f, kAnkleTop, .085f, .118f})
        if (y < height) profile.emplace_back(y, 0);
    profile.emplace_back(height, 0);
    return Sleeve(OnLast, profile, leather, 14);
}

// A ribbon round the ankle, higher by `slant` on one side.
Shape Strap(float y, float slant, Vec3 color) {
    return Surface(12, 1, [&](float u, float v) {
        return ShapeVertex{
            OnLeg(kTurn * u, y + v * .0045f + slant * sin(kTurn * u), kClothEase + slant * .02f), {}, {color, 1}};
    });
}

Shape Strapped(Vec3 leather, Vec3 trim) {
    return LowShoe(leather, trim, .0215f, .019f, .03f) += Strap(.035f, 0, leather);
}

Shape Ballet(Vec3 leather, Vec3 trim) {
    Shape shoe = LowShoe(leather, trim, .0195f, .017f, .028f);
    for (float y : {.046f, .066f})
        for (float side : kSides) shoe += Strap(y, side * .01f, leather);
    return shoe;
}

// Little rounded toes at the front of her foot, for a shoe that shows them: from the big toe, on the side of the other
// foot, to the little one, each a short dome that comes out of her foot and sits on the sole.
Shape Toes() {
    struct Toe {
        float across, tipZ, radius;
    };
    constexpr Toe kToes[] = {
        {-.0064f, .0395f, .0033f}, {-.0019f, .0388f, .0024f}, {.0022f, .0373f, .0022f},
        {.0057f, .0352f, .002f},   {.0087f, .0326f, .0018f},
    };
    Shape toes;
    for (const Toe& toe : kToes) {
        const float y = .0058f + toe.radius * .75f;
        const Oval foot = OvalAt(LegRows(), y);
        const float x = std::min(abs(toe.across) / foot.halfWidth, .95f);
        const Vec3 base{kHip.x + toe.across, y, foot.z + foot.halfDepth * std::sqrt(1 - x * x) - .0025f};
        const Vec3 along = normalize(Vec3(toe.across * .2f, -.0008f, toe.tipZ - base.z));
        const Vec3 across = normalize(cross(kUp, along)), up = cross(along, across);
        const float length = toe.tipZ - base.z;
        // Five sides, with a corner on top and an edge on the sole, and four rings, the last closing the tip.
        toes += Surface(5, 3, [&](float u, float v) {
            const float t = Spline<float>({0, .6f, .9f, 1}, v), radius = Spline<float>({1, .92f, .6f, 0}, v);
            const float angle = kTurn * u + kPi / 2;
            const Vec3 ring = across * cos(angle) + up * .75f * sin(angle);
            return ShapeVertex{base + along * length * t + ring * radius * toe.radius};
        });
    }
    // The triangles that meet at a tip with no area are left out.
    return toes.Keeping([&](glm::uvec3 triangle) {
        const Vec3 a = toes.vertices[triangle.x].position, b = toes.vertices[triangle.y].position,
                   c = toes.vertices[triangle.z].position;
        return length(cross(b - a, c - a)) > 1e-10f;
    });
}

// Open before her toes: its sides come down to the sole and end there, so that nothing of them shows through it.
Shape Sandal(Vec3 leather, Vec3 trim) {
    const auto besideTheToes = [](Vec3 p) { return abs(std::atan2(p.x - kHip.x, p.z - .0135f)) - .33f * kPi; };
    Shape shoe = Cut(LowShoe(leather, trim, .001f, .009f, .024f), besideTheToes);
    const std::vector<Vec3> arch{
        {-.013, .006, .021}, {-.01, .019, .021}, {0, .0245, .021}, {.01, .019, .021}, {.013, .006, .021}};
    shoe += Tube(arch, {.0028, .0028}, leather, 4, 5).Moved(Shift(kRight * kHip.x));
    return shoe += Strap(.036f, 0, leather);
}

Shape Sneaker(Vec3 leather, Vec3 trim) {
    Shape shoe = Boot(leather, .05f) += Sleeve(OnLast, {{.047f, .001f}, {.053f, .0008f}}, trim, 14);
    shoe += Surface(8, 2, [&](float u, float v) {
        return ShapeVertex{OnLast(mix(-1.1f, 1.1f, u), .006f + v * .013f * std::sqrt(Arch(u)), .0007f), {}, {trim, 1}};
    });
    for (float y : {.026f, .032f, .039f})
        shoe +=
            Tube({OnLast(-.55f, y, .0003f), OnLast(0, y, .001f), OnLast(.55f, y, .0003f)}, {.0012, .0012}, trim, 3, 2);
    return shoe;
}

// A soft cuff of fur rolled down over the top of a shaft: it rises from close round her leg, leaving room for leggings
// only, rounds over the shaft's edge and lies on it outside, down to a gently waving hem that tucks in against the
// leather.
Shape RolledCuff(float top, Vec3 fur) {
    const std::vector<Vec2> profile{{top - .004f, -.002f},  {top + .0015f, -.0002f}, {top + .0035f, .0042f},
                                    {top + .0005f, .0074f}, {top - .0045f, .0084f},  {top - .0095f, .0068f},
                                    {top - .0125f, .0032f}, {top - .0132f, .0008f}};
    Shape cuff = Surface(14, int(profile.size()) - 1, [&](float u, float v) {
        const float wave = sin(kTurn * 7 * u) * smoothstep(.6f, 1.f, v);
        const Vec2 row = Spline(profile, v) + Vec2(.0016f * wave, .0004f * wave);
        // Fur scatters light, so it is lit more evenly than its shape would be, and deepest in the fold.
        return ShapeVertex{OnLast(kTurn * u, row.x, row.y), {u, v}, {fur, mix(1.f, .7f, smoothstep(.75f, 1.f, v))}};
    });
    for (ShapeVertex& vertex : cuff.vertices) vertex.normal = normalize(vertex.normal + Vec3(0, .35f, 0));
    return cuff;
}

struct Style {
    std::string_view name;
    Shape (*make)(Vec3 leather, Vec3 trim);
    float sole;
    Vec3 charmAt{0, .0225, .032}, charmFacing{0, .8, 1};  // from under the ankle
    bool firm = false;                                    // a shaft that keeps straight up the shin
    bool showsToes = false;
};

// Her ankle bends over a long stretch, as skin does. A boot's shaft stays straight on the shin down to the top of the
// foot, and turns with the foot only over the instep, so that a pointed foot bends the boot where leather would fold
// and not all the way up the leg like a sock. Over the front of the foot it turns as her skin does, or a stocking's
// foot, which turns with her skin, would come out through the boot at the instep.
Weights FirmWeights(Vec3 p) {
    const Weights leg = LegWeights(p);
    if (p.y > .1f) return leg;
    const auto own = [&](Bone::Id bone) { return Sided(bone, SideOf(p.x)); };
    const float firm = smoothstep(.014f, .036f, p.y), skin = smoothstep(.024f, .05f, p.y);
    return Blend(own(Bone::Foot), own(Bone::Shin), mix(firm, skin, smoothstep(-.004f, .004f, p.z)));
}

const Style kStyles[] = {
    {"strapped", Strapped, .004f},
    {"ballet", Ballet, .003f},
    // Its charm lies on the slope of the toe, behind its tip and low enough to pass under a wide trouser hem as her
    // foot lifts.
    {"pump",
     [](Vec3 leather, Vec3 trim) { return LowShoe(leather, trim, .0205f, .018f, .032f); },
     .005f,
     {0, .0172, .0365},
     {0, 1, 1}},
    {"sandal", Sandal, .006f, {0, .027, .026}, kForward, false, true},
    {"sneaker", Sneaker, .008f, {.0135, .036, -.002}, {.5, 0, 1}},
    {"boot",
     [](Vec3 leather, Vec3 trim) { return Boot(leather, .128f) += Band(OnLast, .12f, .132f, .0003f, trim, 14); },
     .007f,
     {.006, .095, .0195},
     {.3, 0, 1},
     true},
    {"snow_boot",
     [](Vec3 leather, Vec3 trim) { return Boot(leather, .08f) += RolledCuff(.08f, trim); },
     .007f,
     {.003, .058, .019},
     kForward,
     true},
};

}  // namespace

Design MakeShoes(const Row& row) {
    const Style& style = Chosen(kStyles, row, "style");
    Design design{{{Dyeable(row, Unprinted(row).shader), [row, &style] {
                        Shape shoe = style.make(row.Tone("color"), row.Tone("trim"));
                        shoe += Sole(row.Tone("sole", row.Tone("color") * row.Tone("color") * .85f), style.sole);
                        shoe += OrnamentAt(row, "charm", style.charmAt + kRight * kHip.x, style.charmFacing);
                        return style.firm ? OnBothLegs(shoe, FirmWeights) : OnBothLegs(shoe);
                    }}}};
    if (style.showsToes)
        design.pieces.push_back({{.shader = "Doll/Skin", .takesSkinColor = true}, [] { return OnBothLegs(Toes()); }});
    return design;
}

}  // namespace lark::bake
