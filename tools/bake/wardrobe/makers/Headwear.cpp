#include "bake/doll/figure/Face.h"
#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/hair/Headband.h"
#include "bake/wardrobe/garments/Fabric.h"
#include "bake/wardrobe/garments/Ornaments.h"
#include "bake/wardrobe/makers/Makers.h"

// All of it is modelled in face units.
namespace lark::bake {
namespace {

Piece OnHead(Finish finish, std::function<Shape()> shape) {
    return {std::move(finish), [shape = std::move(shape)] { return shape().Moved(kFaceToDoll).BoundTo(Bone::Head); }};
}

Finish CutOut(int width, int height, const std::string& viewBox, const std::string& drawing) {
    Picture picture = Drawn(width, height, viewBox, drawing);
    picture.mipmaps = true;
    return {"Doll/Lace", {{"_MainTex", picture}}};
}

// The drawing is 600 by 260, and stands on the middle of the band. Its ends stop above her temples, clear of the buns,
// puffs and bows that sit in the hair behind them.
Shape TiaraPlate() {
    const std::vector<Vec3> band = HeadbandPath();
    return Surface(12, 2, [&](float u, float v) {
        const Vec3 foot = Spline(band, mix(.21f, .79f, u));
        return ShapeVertex{foot + Vec3(foot.x * .12f, 250, 10) * v, {u, v}};
    });
}

// Glasses lie on a smooth shield just clear of her lashes. It is nearly flat over the eyes, where the lashes curl
// forward, and bends back round her temples and down to her cheeks, so that turned three quarters away she shows the
// far rim within the outline of her face. Towards the middle its top leans out over a fringe. Over each eye, which sits
// deeper than her nose and temples, it dips a little, so that the lenses stay close before her eyes.
Vec3 OnShield(Vec2 p) {
    const float temple = std::max(abs(p.x) - 222, 0.f), fringe = 1 - glm::smoothstep(150.f, 230.f, abs(p.x));
    const float cheek = .14f * std::max(-60 - p.y, 0.f) * (1 + std::max(abs(p.x) - 150, 0.f) / 70);
    const float overEye = 13 * glm::smoothstep(40.f, 100.f, abs(p.x)) * (1 - glm::smoothstep(150.f, 220.f, abs(p.x))) *
                          glm::smoothstep(-100.f, -40.f, p.y);
    return {p, 286 - .0009f * p.x * p.x - .01f * temple * temple - cheek - overEye +
                   .3f * fringe * std::max(p.y - 60, 0.f)};
}

// The skin at height y with its nose filled in, so that a mask drawn over it rests on the bridge of the nose and
// falls to either cheek instead of dipping beside it.
float DrapedDepth(float x, float y) {
    float depth = FaceDepth({x, y});
    for (float on = 0; on <= 60; on += 6) depth = std::max(depth, FaceDepth({on, y}) - .045f * (x - on) * (x - on));
    return depth;
}

// A mask is drawn flat, `along` measured round her face from its middle; it is laid on the draped skin as a ribbon
// would be, so that its far side wraps round her temple instead of standing out past her cheek. It stands off far
// enough to clear her lashes, and above the brows it leans out over a fringe.
Vec3 OnMask(float along, float y) {
    const HeadSlice slice = SliceOfHead(y);
    const auto at = [&](float t) {  // the slice's outline, from the middle of the face (t = 0) round to the ear
        if (t <= 1) {
            const float x = slice.halfWidth * sin(t * kPi / 2) * .999f;
            return Vec2(x, DrapedDepth(x, y));
        }
        const float a = (t - 1) * kPi / 2;
        return Vec2(slice.halfWidth * cos(a), slice.middle + (slice.back - slice.middle) * sin(a));
    };
    constexpr int kSteps = 96;
    Vec2 point = at(0), tangent{1, 0};
    float travelled = 0;
    for (int i = 1; i <= kSteps && travelled < along; ++i) {
        const Vec2 next = at(1.5f * i / kSteps);
        const float step = distance(point, next);
        if (step <= 0) continue;
        tangent = (next - point) / step;
        const float share = std::min((along - travelled) / step, 1.f);
        point = mix(point, next, share), travelled += step * share;
    }
    const Vec2 out{-tangent.y, tangent.x};
    // Round her temple it lies close, under the hair there, so that it never stands out from her cheek seen from
    // behind.
    const float lean = .3f * std::max(y - 60, 0.f) * pow(std::max(out.y, 0.f), 2.f);
    // However far the face's sliders push her skin out under it, it stays clear.
    const Vec3 skin{point.x, y, point.y}, normal{out.x, 0, out.y};
    float swell = 0;
    for (int morph = 0; morph < FaceMorph::kCount; ++morph)
        swell = std::max(swell, dot(MorphOffset(morph, skin), normal));
    const float lift = 12 + 10 * Bump({along, y}, {kEyeX + 20, 30}, {130, 90}) + lean + swell;
    const Vec2 lifted = point + out * lift;
    return {lifted.x, y, lifted.y};
}

struct Rim {
    std::string_view name;
    Vec2 (*at)(float angle);  // about 1 in radius, with the angle 0 at the top
};

const Rim kRims[] = {
    {"round", [](float a) { return Vec2(sin(a), cos(a) * .94f); }},
    {"heart",
     [](float a) {
         return Vec2(17.5f * sin(a) * pow(abs(sin(a)), 1.2f),
                     13 * cos(a) - 4 * cos(2 * a) - 2 * cos(3 * a) - cos(4 * a) + 1.5f) /
                16.f;
     }},
    {"star", [](float a) { return Vec2(sin(a), cos(a)) * mix(.78f, 1.28f, abs(glm::fract(a / kTurn * 5) * 2 - 1)); }},
    {"flower", [](float a) { return Vec2(sin(a), cos(a)) * (.9f + .22f * abs(sin(a * 5))); }},
    {"swept",
     [](float a) {
         return Vec2(sin(a), cos(a) * .74f) * (1 + .42f * Bump({a, 0}, {1, 0}, {.42, 1}));
     }},
};

// Each rim is narrower towards her temple than towards her nose, so that its far side keeps to her face.
constexpr float kRimOutside = .85f;

Vec3 OnLens(const Rim& rim, float u, float out) {
    Vec2 p = rim.at(kTurn * u) * 100.f * out;
    if (p.x > 0) p.x *= kRimOutside;
    return OnShield(Vec2(kEyeX + 8, 6) + p) + kForward * 8.f;
}

// Each arm leaves the outer side of its rim and runs back on the side of her head, lying on it as a mask's ribbon does,
// so that seen from aside it joins the frame and is never lost under her temple; then it goes over the top of her ear
// and hooks down behind it.
std::vector<Vec3> TemplePath(const Rim& rim) {
    constexpr float kStep = 40, kEarFront = 36;  // the arm leaves her temple this far before the ear's top
    constexpr float kOverEar = 27;               // the height at which it comes to the ear, just over its top
    const Vec3 hinge = OnLens(rim, .21f, 1);
    std::vector<Vec3> path{hinge};
    float along = 0;
    // Close behind the hinge, where her temple swells out, so that no part of it is lost under her skin.
    while (OnMask(along, hinge.y).z > hinge.z - kStep / 3) along += 4;
    // It falls gently from the hinge to the top of her ear.
    const auto onTemple = [&](float along) {
        const Vec3 level = OnMask(along, hinge.y);
        const float share = Clamp01((hinge.z - level.z) / (hinge.z - kEarTop.z - kEarFront));
        return OnMask(along, mix(hinge.y, kOverEar, share));
    };
    for (Vec3 on = onTemple(along); on.z > kEarTop.z + kEarFront; on = onTemple(along += kStep)) path.push_back(on);
    for (const Vec3& p : {Vec3(301, kOverEar, 14), Vec3(303, 18, -4), Vec3(296, -6, -34)}) path.push_back(p);
    return path;
}

Shape Frames(const Row& row, const Rim& rim) {
    const Vec3 color = row.Tone("color"), inner = row.Tone("trim", color);
    const float thickness = row.Number("thickness", 11);
    // A `trim` colours the rim's inner edge and fades into its own colour over it, so that a pale frame keeps an edge
    // round a clear lens.
    Shape half = Surface(40, 2, [&](float u, float v) {
        const float out = 1 + thickness / 100 * mix(-.6f, 1.4f, v);
        return ShapeVertex{OnLens(rim, u, out) + kForward * thickness * Arch(v), {}, {v == 0 ? inner : color, 1}};
    });
    half += Tube({OnShield({0, 32}) + kForward * 10.f, OnShield({16, 30}) + kForward * 10.f, OnLens(rim, .78f, 1)},
                 {8, 8}, color, 4, 2);
    half += Tube(TemplePath(rim), {8, 6}, color, 4, 7);
    half += OrnamentAt(row, "charm", Vec3(0), {.3, 0, 1})
                .Moved(Shift(OnLens(rim, .04f, 1.08f) + kForward * 6.f) * Stretch(Vec3(1 / kFaceUnit)));
    return half.OnBothSides();
}

}  // namespace

Design MakeHeadwear(const Row& row) {
    Design design{{OnHead(Unprinted(row), [row] {
        Shape shape = HeadOrnaments(row, Scalp);
        if (row.Has("band")) shape += Tube(HeadbandPath(), HeadbandRadii(), row.Tone("band"), 5, 24);
        return shape;
    })}};
    if (row.Has("tiara"))
        design.pieces.push_back(
            OnHead(CutOut(480, 208, "-300 -260 600 260", Fragment("tiaras/" + row.Text("tiara"), row)), TiaraPlate));
    return design;
}

// Along her face from its middle, and up from her eyes, in face units. It rises to pass over her ear, from its front to
// its back, and ends behind it, where the hair over the side of her head takes it in.
constexpr float kRibbonFrom = 240, kRibbonTo = 560, kRibbonY = 26, kRibbonRise = 20, kRibbonWidth = 22, kBowSize = 34;
constexpr Vec2 kRibbonRising{380, 470};

float RibbonY(float along) { return kRibbonY + kRibbonRise * glm::smoothstep(kRibbonRising.x, kRibbonRising.y, along); }

// The drawing is of her right half, with the origin between the eyes.
Design MakeMask(const Row& row) {
    const std::string drawing =
        "<mask id='eye' maskUnits='userSpaceOnUse' x='-9' y='-260' width='400' height='400'><rect x='-9' y='-260' "
        "width='400' height='400' fill='#fff'/><use href='#hole'/></mask>"
        "<g mask='url(#eye)'>" +
        Fragment("masks/" + row.Text("mask"), row) + Fragment("masks/eyehole", row) + "</g>";
    const auto shield = [] {
        Shape half = Surface(12, 8, [](float u, float v) {
            return ShapeVertex{OnMask(360 * u, 400 * v - 140), {u, v}};
        });
        // Down the middle it faces straight ahead, so the two halves shade as one.
        for (ShapeVertex& vertex : half.vertices)
            if (vertex.uv.x == 0) vertex.normal = normalize(vertex.normal * Vec3(0, 1, 1));
        return half.OnBothSides();
    };
    // A ribbon runs from under its far side back over her ear, a little under the mask where they meet, and is tied
    // behind the ear in a bow that lies on her head, so that the mask is seen to be held on.
    const auto ribbon = [row, tone = row.Tone("color")] {
        const auto at = [](float u, float v) {
            const float along = mix(kRibbonFrom, kRibbonTo, u);
            const Vec3 on = OnMask(along, RibbonY(along) + kRibbonWidth * (v - .5f));
            return std::pair{on, normalize(Vec3(on.x, 0, on.z - SliceOfHead(on.y).middle))};
        };
        Shape half = Surface(10, 1, [&](float u, float v) {
            const auto [on, out] = at(u, v);
            return ShapeVertex{on - out * 3.f * smoothstep(.3f, 0.f, u), {u, v}, {tone, 1}};
        });
        const auto [knot, out] = at(.94f, .5f);
        half += Ornament(row, "bow", tone, 40).Moved(Place(knot + out * 2.f, out, kBowSize));
        return half.OnBothSides();
    };
    Design design{{OnHead(CutOut(324, 360, "0 -260 360 400", drawing), shield), OnHead({"Doll/Cloth"}, ribbon)}};
    if (row.Has("charm"))
        design.pieces.push_back(
            {{"Doll/Gloss"}, [row] { return OrnamentAt(row, "charm", kFaceToDoll * Vec4(OnMask(0, 72), 1)); }});
    return design;
}

Design MakeGlasses(const Row& row) {
    const Rim& rim = Chosen(kRims, row, "rim");
    const Vec3 tint = row.Tone("lens");
    const auto lenses = [&rim, tint] {
        return Surface(20, 1,
                       [&](float u, float v) {
                           return ShapeVertex{OnLens(rim, u, v), {}, {tint, 1}};
                       })
            .OnBothSides();
    };
    return {{OnHead({"Doll/Gloss"}, [row, &rim] { return Frames(row, rim); }),
             OnHead({.shader = "Doll/Sheer", .floats = {{"_Opacity", row.Number("opacity")}}}, lenses)}};
}

// A stud on the outside of the lobe, and below it a "charm" on a short chain that hangs clear of her cheek, a little
// out and forward, so that seen from ahead it shows beside a curl or a lock that falls past her ear.
Design MakeEarrings(const Row& row) {
    return {{{{"Doll/Gloss"}, [row] {
                  // The stud sits on the front of her lobe, and the charm hangs from it.
                  const Vec3 lobe = kFaceToDoll * Vec4(kEarLobe + Vec3(-9, 11, 3), 1),
                             end = lobe + Vec3(.0045, -.0115, .0025);
                  Shape earring = OrnamentAt(row, "stud", lobe, {.4, 0, 1});
                  earring += Tube({lobe, end}, {.0005, .0005}, Hue(0xffcf4d), 3, 1);
                  return (earring += OrnamentAt(row, "charm", end, {.25, 0, 1}, 2.5f)).OnBothSides();
              }}}};
}

}  // namespace lark::bake
