#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/hair/Hairstyles.h"
#include "bake/doll/hair/Locks.h"
#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/garments/Fabric.h"
#include "bake/wardrobe/garments/Ornaments.h"
#include "bake/wardrobe/makers/Makers.h"

namespace lark::bake {
namespace {

constexpr float kTextureHeight = 480;
const Vec3 kHoodCentre{0, 122, -18}, kHoodSize{384, 448, 396};  // in face units
constexpr float kCuffX = .157f, kAnkleY = .04f, kCrotchY = .33f, kBetweenLegs = .2f;

// Roomy round the tummy and the legs, and snug at the neck and the cuffs. Between her legs it falls close, so that
// they stay apart down to her ankles.
float Plumpness(Vec3 p) {
    if (abs(p.x) > .041f) return .0035f + .0045f * Arch((abs(p.x) - .03f) / .135f);
    const float full =
        Spline<float>({4, 15, 15, 15, 15, 15, 15, 21, 14, 3.5}, (p.y - kAnkleY) / (.5f - kAnkleY)) / 1000;
    return mix(LegEase(p, full, kBetweenLegs), full, smoothstep(kCrotchY - .03f, kCrotchY, p.y));
}

Shape Overall() {
    Shape overall = SecondSkin({[](Vec3 p) { return p.y - kAnkleY; }, [](Vec3 p) { return .515f - p.y; },
                                [](Vec3 p) { return kCuffX - abs(p.x); }},
                               Plumpness);
    // The seat is round and roomy, as in any romper. It swells backwards and not down, since pulled down, the cloth
    // between her legs would fold into a crease.
    for (ShapeVertex& vertex : overall.vertices)
        vertex.position.z -=
            .007f * Bump(vertex.position, {0, .325f}, {.05f, .035f}) * smoothstep(-.005f, -.025f, vertex.position.z);
    overall.SmoothNormals();
    return MappedFrontAndBack(overall, kTextureHeight);
}

// In face units, from the opening round her face (0) to the back of her head (1).
Vec3 OnHood(float around, float back) {
    const float opening = radians(Spline<float>({25, 48, 76, 82, 68}, std::acos(cos(around)) / kPi)),
                polar = mix(opening, kPi, back);
    return kHoodCentre + Vec3(sin(polar) * sin(around), sin(polar) * cos(around), cos(polar)) * kHoodSize;
}

Vec3 AboveHood(float around, float up, float lift) {
    const float a = radians(around), u = radians(up);
    return kHoodCentre + Vec3(sin(a) * cos(u), sin(u), cos(a) * cos(u)) * (kHoodSize + lift);
}

Shape Hood(const Row& row) {
    const Vec3 color = row.Tone("color");
    Shape hood = Surface(32, 12, [&](float u, float v) { return ShapeVertex{OnHood(kTurn * u, v), {}, {color, 1}}; });
    std::vector<Vec3> opening;
    for (int i = 0; i <= 25; ++i) opening.push_back(OnHood(kTurn * (i + 12) / 24, 0));
    // Under the hood's eyes, a white or tufted edge would look like teeth.
    hood += Tube(opening, {27, 27}, row.Tone("edge"), 6, 40);
    // A seam in the edge's colour runs down the middle of its back, so that seen from behind it is sewn cloth and
    // not a smooth shell.
    std::vector<Vec3> seam;
    for (float up = 80; up >= -30; up -= 22) seam.push_back(AboveHood(180, up, 2));
    hood += Tube(seam, {7, 7}, row.Tone("edge"), 4, 10);
    return (hood += HeadOrnaments(row, AboveHood)).Moved(kFaceToDoll);
}

Shape Paws(const Row& row) {
    const Vec3 trim = row.Tone("trim");
    Shape paw = Ball(row.Tone("paws", trim), 14, 8)
                    .Moved(Place({kHip.x, .0185, .014}, kForward) * Stretch({.0205, .0195, .034}));
    paw += Sleeve(OnLeg, {{.022f, .004f}, {kAnkleY + .004f, .0045f}}, row.Tone("paws", trim));
    paw += FluffyBand(OnLeg, kAnkleY + .002f, .004f, .0055f, trim);
    for (float toe : {-1.f, 0.f, 1.f})
        paw += Ball(row.Tone("accent"), 6, 3)
                   .Moved(Place({kHip.x + toe * .0095f, .021, .0465f - abs(toe) * .004f}, kForward, .004f));
    return OnBothLegs(paw) += OnBothArms(FluffyBand(OnArm, kCuffX, .003f, .0045f, trim));
}

Shape Spikes(const Row& row, const std::vector<Vec3>& ridge, int count, float size) {
    Shape spikes;
    for (int i = 0; i < count; ++i) {
        const float t = (i + .5f) / count;
        spikes +=
            Ornament(row, "spike", row.Tone("accent")).Moved(Place(Spline(ridge, t), SplineDirection(ridge, t), size));
    }
    return spikes;
}

// Tails curl to one side, so that they show from the front.
Shape Tail(const Row& row) {
    const std::string kind = row.Text("tail");
    const Vec3 root = Pivot(Bone::Tail), color = row.Tone("color"), trim = row.Tone("trim");
    const auto path = [&](std::vector<Vec3> keys) {
        for (Vec3& key : keys) key = root + key / 1000.f;
        return keys;
    };
    if (kind == "puff") return Ornament(row, "pompom", trim).Moved(Place(root - kForward * .028f, -kForward, .022f));
    if (kind == "curled") {
        const auto curl =
            path({{0, 0, 0}, {20, -22, -35}, {62, -28, -48}, {92, 2, -48}, {88, 42, -45}, {104, 66, -45}});
        return Tube(curl, {.007, .008, .009, .009, .009, .008}, color, 8, 14) +=
               Ball(trim).Moved(Place(curl.back(), kUp, .0105f));
    }
    if (kind == "plume") {
        Shape plume;
        float spread = 0;
        for (const std::string& tone : row.Words("plume")) {
            plume += Tube(path({{0, 0, 0},
                                {15 + spread, 8, -36},
                                {34 + 2 * spread, -30, -56},
                                {38 + 2.4f * spread, -85 + spread, -52},
                                {62 + 2.6f * spread, -120 + 2 * spread, -50}}),
                          {.004, .01, .013, .01, 0}, row.ToTone(tone), 6, 8);
            spread += 7;
        }
        return plume;
    }
    if (kind != "spiked") row.Fail("names an unknown tail");
    const auto spine = path({{0, 0, 8}, {8, -35, -35}, {40, -72, -62}, {85, -82, -70}, {122, -55, -70}});
    return Tube(spine, {.024, .022, .016, .01, 0}, color, 10, 10) +=
           Spikes(row, path({{4, -4, -34}, {20, -34, -56}, {48, -58, -67}, {84, -72, -70}, {108, -60, -70}}), 5, .014f);
}

}  // namespace

// The hood takes the place of her hair, and brings its own fringe.
Design MakeCostume(const Row& row) {
    const HairPart fringe = FindHairFront(row.Text("fringe"));
    if (!fringe) row.Fail("names an unknown fringe");
    Picture markings =
        Drawn(400, 960, "0 0 200 480",
              Fabric(row, {200, kTextureHeight}) + "<g transform='translate(50)'>" +
                  Fragment("fronts/" + row.Text("front"), row) + Motif(row.Text("knees"), row, {-21, 335}, {12, 12}) +
                  Motif(row.Text("knees"), row, {21, 335}, {12, 12}) + "</g>");
    markings.mipmaps = true;
    const auto trimmings = [row] {
        Shape shape = Hood(row) += Paws(row);
        shape += Tail(row).BoundTo(Bone::Tail);
        return shape += OrnamentAt(row, "brooch", OnTorso(0, .493f, .014f)).BoundTo(Bone::Chest);
    };
    const auto hair = [fringe] {
        const auto framed = [](Vec3 p) {
            return std::min(p.y + 120, 1 - length((p - kHoodCentre) / (kHoodSize - 12.f)));
        };
        return Cut(fringe() += UnderCap(), framed).Moved(kFaceToDoll).BoundTo(Bone::Head);
    };
    return {{{{"Doll/Cloth", {{"_MainTex", markings}}}, Overall, kClothEase},
             {{}, trimmings},
             {HairFinish(row.Tone("hair")), hair}}};
}

}  // namespace lark::bake
