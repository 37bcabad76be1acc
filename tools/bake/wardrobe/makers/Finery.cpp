#include <algorithm>

#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/garments/Fabric.h"
#include "bake/wardrobe/garments/Ornaments.h"
#include "bake/wardrobe/makers/Makers.h"

namespace lark::bake {
namespace {

Piece OnChest(Finish finish, std::function<Shape()> shape) {
    return {std::move(finish), [shape = std::move(shape)] { return shape().BoundTo(Bone::Chest); }};
}

std::vector<Vec3> NeckLoop(float drop, float grow) {
    std::vector<Vec3> loop;
    for (int i = 0; i <= 16; ++i) loop.push_back(RoundTheNeck(kTurn * (i - 8) / 16, drop, grow));
    return loop;
}

// A chain rests on her clothes at the front and lies on her skin round the nape, where it rises a little onto the neck.
// It leaves the clothes only behind her shoulders, past the last of the beads.
constexpr float kChainRadius = .0009f, kChainOnClothes = .0036f, kChainOnNape = kChainRadius + .0002f,
                kChainNapeLift = .004f;

std::vector<Vec3> ChainLoop(float drop) {
    std::vector<Vec3> loop;
    for (int i = 0; i <= 16; ++i) {
        const float angle = kTurn * (i - 8) / 16, behind = glm::smoothstep(-.17f, -.87f, cos(angle));
        loop.push_back(RoundTheNeck(angle, drop, mix(kChainOnClothes, kChainOnNape, behind), kChainNapeLift));
    }
    return loop;
}

// Strung evenly round the front, and taking the row's "beads" in turn: each "kind colour size".
Shape Beads(const Row& row, const std::vector<Vec3>& loop) {
    const auto beads = row.Groups("beads");
    Shape half;
    Vec3 last = Spline(loop, .5f);
    float lastSize = row.Has("pendant") ? 0 : .004f;
    for (float t = .5f, i = 0; t < .8f && !beads.empty(); t += .002f) {
        const auto& bead = beads[size_t(i) % beads.size()];
        if (bead.size() != 3) row.Fail("has a bead that is not \"kind colour size\"");
        const float size = row.ToNumber(bead[2]) / 1000;
        const Vec3 at = Spline(loop, t);
        if (distance(at, last) < (size + lastSize) * .95f) continue;
        half +=
            Ornament(row, bead[0], row.ToTone(bead[1])).Moved(Place(at + kForward * .001f, {at.x, .008f, .03f}, size));
        last = at, lastSize = size, ++i;
    }
    return half.OnBothSides();
}

Shape Collar(const Row& row) { return Fluff(NeckLoop(.022f, .0095f), .0098f, row.Tone("color"), 12); }

Shape Boa(const Row& row) {
    std::vector<Vec3> path{{.027, .425, .043}, {.022, .452, .037}, {.024, .48, .03},
                           {.026, .504, .012}, {.02, .511, -.016}, {0, .51, -.025}};
    for (int i = 4; i >= 0; --i) path.push_back(Sided(path[i], -1));
    Shape boa = Fluff(path, .0095f, Vec3(1), 18);
    std::vector<Vec3> tones;
    for (const std::string& tone : row.Words("color")) tones.push_back(row.ToTone(tone));
    tones.resize(std::max<size_t>(tones.size(), 2), tones.at(0));
    for (ShapeVertex& vertex : boa.vertices) vertex.color *= Vec4(Spline(tones, vertex.uv.y), 1);
    return boa;
}

// Wide enough in the sleeve for a puff beneath it.
Shape Bolero(const Row& row) {
    const Vec3 color = row.Tone("color"), trim = row.Tone("trim");
    const auto opening = [](Vec3 p) { return p.z < 0 ? 1 : abs(p.x) - .008f - .5f * std::max(.485f - p.y, 0.f); };
    Shape bolero = SecondSkin({[](Vec3 p) { return p.y - .45f; }, [](Vec3 p) { return .508f - p.y; },
                               [](Vec3 p) { return .044f - abs(p.x); }, opening},
                              [](Vec3) { return .005f; })
                       .Tinted(color);
    Shape sleeve = Sleeve(OnArm, {{.027, .002}, {.035, .0105}, {.052, .014}, {.074, .011}}, color, 10);
    bolero += OnBothArms(sleeve += FluffyBand(OnArm, .075f, .008f, .0052f, trim));
    std::vector<Vec3> edge{OnTorso(kPi, .45f, .005f),   OnTorso(2.3f, .45f, .005f),  OnTorso(1.55f, .45f, .005f),
                           OnTorso(.85f, .452f, .005f), OnTorso(.36f, .474f, .006f), OnTorso(.36f, .497f, .006f),
                           OnTorso(1.4f, .509f, .006f), OnTorso(kPi, .51f, .006f)};
    return bolero += Fluff(edge, .0056f, trim, 8, 4).OnBothSides().Weighted(UpperBodyWeights);
}

// It hangs behind her arms, and ends above the widest skirt. Over her shoulders it moves with them, so that a puffed
// sleeve stays under it when she lifts an arm.
Shape Cape(const Row& row) {
    const auto at = [](float u, float v) {
        const float across = 2 * u - 1, fold = cos(across * 5 * kPi) * v;
        return Vec3(across * mix(.024f, .092f, pow(v, 1.3f)), mix(.508f, .402f, v) + .006f * across * across * v,
                    -.021f - .042f * pow(v, .7f) + (.008f + .006f * v) * across * across + .0035f * fold);
    };
    Shape cape = Surface(20, 4, [&](float u, float v) { return ShapeVertex{at(u, v), {}, {row.Tone("color"), 1}}; });
    std::vector<Vec3> hem;
    for (int i = 0; i <= 10; ++i) hem.push_back(at(i / 10.f, 1));
    cape += Fluff(hem, .0065f, row.Tone("trim"), 12, 6);
    cape += Fluff(NeckLoop(.016f, .008f), .008f, row.Tone("trim"), 10, 7);
    return cape.Weighted(UpperBodyWeights);
}

struct Wrap {
    std::string_view name;
    Shape (*make)(const Row&);
    bool weighted = false;  // or else rigid on her chest
    float claspOut = .019f;
};

const Wrap kWraps[] = {{"collar", Collar}, {"boa", Boa}, {"bolero", Bolero, true, .011f}, {"cape", Cape, true}};

Shape GloveTrimmings(const Row& row, float top) {
    const Vec3 trim = row.Tone("trim");
    const std::string cuffs = row.Text("cuffs");
    Shape shape = cuffs == "fur"     ? FluffyBand(OnArm, top, .003f, .0052f, trim)
                  : cuffs == "frill" ? Frill(OnArm, top + .002f, top - .007f, .001f, .004f, trim, 7)
                                     : Band(OnArm, top - .002f, top + .003f, .001f, trim);
    return OnBothArms(shape += OrnamentAt(row, "charm", OnArm(1.2f, .172f, .0022f), {0, 1, .4}));
}

}  // namespace

Design MakeNecklace(const Row& row) {
    return {{OnChest(Unprinted(row), [row] {
        const std::vector<Vec3> loop = ChainLoop(row.Number("drop") / 1000);
        Shape necklace = Tube(loop, {kChainRadius, kChainRadius}, row.Tone("color"), 3, 24) += Beads(row, loop);
        return necklace += OrnamentAt(row, "pendant", Spline(loop, .5f) + Vec3(0, -.004, .004), {0, .2, 1});
    })}};
}

Design MakeWrap(const Row& row) {
    const Wrap& wrap = Chosen(kWraps, row, "style");
    return {{{{}, [row, &wrap] {
                  Shape shape = wrap.weighted ? wrap.make(row) : wrap.make(row).BoundTo(Bone::Chest);
                  return shape += OrnamentAt(row, "clasp", OnTorso(0, .488f, wrap.claspOut)).BoundTo(Bone::Chest);
              }}}};
}

Design MakeGloves(const Row& row) {
    const float top = row.Number("top") / 1000, tips = row.Flag("fingerless") ? .191f : 1;
    return {{{Unprinted(row), [=] {
                  const Shape hands =
                      SecondSkin({[=](Vec3 p) { return abs(p.x) - top; }, [=](Vec3 p) { return tips - abs(p.x); }},
                                 [](Vec3) { return kHosieryEase; });
                  return hands.Tinted(row.Tone("color")) += GloveTrimmings(row, top);
              }}}};
}

// The drawing is of her right wing, in thousandths from its root. The mesh leaves out the drawing's empty corners.
// A wing springs from her back below the nape, just over her clothes. Beyond its root it stands off her back and leans
// further back as it rises, so that it passes behind the nape of every hairstyle that ends above her shoulder blades,
// and so that the near wing, seen edge-on from aside, stays behind her head and her hair as she nods and sways
// instead of cutting across them.
constexpr float kWingStandOff = 20, kWingSweep = .2f, kWingLean = .4f, kWingRootEase = .0032f, kWingRootLength = 32,
                kNape = .5f;

Design MakeWings(const Row& row) {
    Picture picture = Drawn(360, 500, "0 -145 180 250", Fragment("wings/" + row.Text("wing"), row));
    picture.mipmaps = true;
    return {
        {{{"Doll/Lace", {{"_MainTex", picture}}}, [] {
              const std::vector<Vec2> spans{{-25, 35}, {-65, 85}, {-100, 130}, {-105, 145}, {-105, 145}, {-60, 145}};
              const Shape wing = Surface(7, 2, [&](float u, float v) {
                  const Vec2 span = Spline(spans, u);
                  const float x = 180 * pow(u, 1.3f), y = mix(span.x, span.y, v);
                  const float back = kWingStandOff + kWingSweep * x + kWingLean * std::max(y, 0.f);
                  Vec3 p = Pivot(Bone::Wing) + Vec3(x - 4, y, -back) / 1000.f;
                  const float hug =
                      (1 - glm::smoothstep(0.f, kWingRootLength, x)) * (1 - glm::smoothstep(kNape - .02f, kNape, p.y));
                  p.z = mix(p.z, OnTorso(kPi, p.y, kWingRootEase).z, hug);
                  return ShapeVertex{p, {x / 180, (y + 105) / 250}};
              });
              return wing.OnBothSides().Weighted(WingWeights);
          }}}};
}

}  // namespace lark::bake
