#include <algorithm>
#include <memory>
#include <mutex>

#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/garments/Drape.h"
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

// A chain rests on her clothes at the front and lies on the skin of her neck from its sides round the nape, where it
// rises a little.
constexpr float kChainWidth = .0021f, kChainOnClothes = .0036f, kChainOnNape = .0011f, kChainNapeLift = .004f,
                kChainNape = .5085f,
                kLinkPitch = .0042f;  // two links, one seen flat and one edge-on

float ChainStandOff(Vec3 p) {
    const float behind = smoothstep(.55f, .1f, normalize(Vec2(p.x, p.z + .004f)).y);
    return mix(kChainOnClothes, kChainOnNape, behind);
}

// From the nape round her right side to the front and round her left, not closed.
std::vector<Vec3> ChainLoop(float drop) {
    // Seen from ahead it hangs in a smooth curve from the sides of her neck, whatever the steps of her body behind it,
    // and lies on the front of her. Behind, it goes round her neck.
    constexpr int kLinks = 72;
    const Oval neck = OvalAt(TorsoRows(), kChainNape);
    std::vector<Vec3> chain;
    for (int i = 0; i < kLinks; ++i) {
        const float angle = kTurn * (float(i) / kLinks - .5f), front = std::max(cos(angle), 0.f),
                    behind = std::max(-cos(angle), 0.f);
        const float y = kChainNape - drop * pow(front, 1.5f) + kChainNapeLift * behind * behind;
        if (front == 0) {
            chain.push_back(OnTorso(angle, y));
            continue;
        }
        const float x = neck.halfWidth * sin(angle);
        const Oval under = OvalAt(TorsoRows(), y);
        chain.push_back(
            {x, y, under.z + under.halfDepth * std::sqrt(std::max(1 - pow(x / under.halfWidth, 2.f), 0.f))});
    }
    return LaidOnHer(chain, ChainStandOff);
}

// Links drawn pale, so that the row's colour tints them; the gaps between them are darker.
Picture ChainLinks() {
    Picture picture =
        Drawn(16, 32, "0 0 10 20",
              R"(<rect width="10" height="20" fill="#9a9a9a"/>)"
              R"(<ellipse cx="5" cy="5" rx="3.6" ry="4.6" fill="none" stroke="#ffffff" stroke-width="2.4"/>)"
              R"(<rect x="3.4" y="9.2" width="3.2" height="11.6" rx="1.6" fill="#e4e4e4"/>)"
              R"(<rect x="3.4" y="-.8" width="3.2" height="1.6" rx=".8" fill="#e4e4e4"/>)");
    picture.repeats = picture.mipmaps = true;
    return picture;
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

// Tufts of uneven size, each fringed with feathers that stand out unevenly round it, over a tube of `around` columns
// and `along` rows round `path`: its outline is soft and ragged rather than a string of beads. The row's colours run
// along it.
void Feathered(Shape& tube, const std::vector<Vec3>& path, const Row& row, int around, int along) {
    std::vector<float> tufts;
    for (int i = 0; i <= along / 3; ++i) tufts.push_back(Scatter(i * 13 + 5));
    std::vector<Vec3> tones;
    for (const std::string& tone : row.Words("color")) tones.push_back(row.ToTone(tone));
    tones.resize(std::max<size_t>(tones.size(), 2), tones.at(0));
    for (ShapeVertex& vertex : tube.vertices) {
        const int column = int(std::lround(vertex.uv.x * around)) % around,
                  step = int(std::lround(vertex.uv.y * along));
        const float tuft = Spline(tufts, vertex.uv.y), feather = Scatter(step * 31 + column * 7 + 3);
        const float out = .7f + .3f * tuft + .38f * feather * feather;
        const Vec3 middle = Spline(path, vertex.uv.y);
        vertex.position = middle + (vertex.position - middle) * out;
        // Fur scatters light, so it is lit more evenly than its shape would be, and shaded deep between feathers.
        vertex.normal = normalize(vertex.normal + Vec3(0, .35, 0));
        const Vec3 tone = mix(Spline(tones, vertex.uv.y), Vec3(1), .3f * feather * feather);
        vertex.color = Vec4(tone, .45f + .55f * std::min(out, 1.f));
    }
}

// A deep ruff of fur round her neck, closed at the front under its clasp: seen whole, it is a fluffy ring far larger
// than any dress's own collar.
Shape Collar(const Row& row) {
    constexpr int kAround = 7, kAlong = 54;
    constexpr float kRadius = .0142f;
    std::vector<Vec3> loop = NeckLoop(.024f, .0125f);
    Shape collar = Tube(loop, std::vector<float>(kAlong + 1, kRadius), Vec3(1), kAround, kAlong);
    Feathered(collar, loop, row, kAround, kAlong);
    return collar;
}

// It lies round her nape, over her collarbones, and hangs down her front on either side.
Shape Boa(const Row& row) {
    constexpr int kAround = 7, kAlong = 80;
    constexpr float kRadius = .0088f;
    std::vector<Vec3> path{{.025, .418, .036}, {.023, .444, .034},  {.022, .468, .031}, {.024, .489, .026},
                           {.025, .503, .012}, {.019, .511, -.012}, {0, .512, -.022}};
    for (int i = 5; i >= 0; --i) path.push_back(Sided(path[i], -1));
    std::vector<float> radii(kAlong + 1, kRadius);
    radii.front() = radii.back() = kRadius * .35f;
    Shape boa = Tube(path, radii, Vec3(1), kAround, kAlong);
    Feathered(boa, path, row, kAround, kAlong);
    return boa;
}

// Its body ends at her shoulder, where a puffed sleeve beneath begins, and its own sleeve is round and wide enough for
// the puff's gathers.
constexpr float kBoleroShoulder = .029f;

Shape Bolero(const Row& row) {
    const Vec3 color = row.Tone("color"), trim = row.Tone("trim");
    const auto opening = [](Vec3 p) { return p.z < 0 ? 1 : abs(p.x) - .008f - .5f * std::max(.485f - p.y, 0.f); };
    Shape bolero = SecondSkin({[](Vec3 p) { return p.y - .45f; }, [](Vec3 p) { return .508f - p.y; },
                               [](Vec3 p) { return kBoleroShoulder - abs(p.x); }, opening},
                              [](Vec3) { return .005f; })
                       .Tinted(color);
    // It reaches past the frill of a frilled puff, which shows beneath its fur cuff.
    Shape sleeve = Sleeve(OnArm, {{.026, .004}, {.035, .011}, {.052, .0162}, {.068, .0142}, {.083, .0116}}, color, 16);
    bolero += OnBothArms(sleeve += FluffyBand(OnArm, .084f, .0076f, .0052f, trim, 4));
    std::vector<Vec3> edge{OnTorso(kPi, .45f, .005f),   OnTorso(2.3f, .45f, .005f),  OnTorso(1.55f, .45f, .005f),
                           OnTorso(.85f, .452f, .005f), OnTorso(.36f, .474f, .006f), OnTorso(.36f, .497f, .006f),
                           OnTorso(1.4f, .509f, .006f), OnTorso(kPi, .51f, .006f)};
    return bolero += Fluff(edge, .0056f, trim, 7, 4).OnBothSides().Weighted(UpperBodyWeights);
}

// A cape hangs from her shoulders and her upper back. Its top turns with her shoulders, by as much as a shoulder's
// half-angle bone at most, and the rest hangs from her back: so it lifts a little with a rising arm and never moves
// with the arm itself, which would leave it standing out stiffly behind the arm.
Weights CapeWeights(Vec3 p) {
    // Along its top edge, by her neck, it keeps to her chest, and it turns with her shoulders more gradually the
    // further out it lies, so that its cloth is not pulled apart.
    const float shoulder =
        smoothstep(0.f, .05f, abs(p.x)) * smoothstep(.43f, .48f, p.y) * (1 - smoothstep(.496f, .508f, p.y));
    const Weights back = Blend(Bone::Spine, Bone::Chest, smoothstep(.37f, .48f, p.y));
    return Blend(back, Rigid(Sided(Bone::ShoulderMid, SideOf(p.x))), .4f * shoulder);
}

// It hangs behind her arms, narrow enough not to show beneath them from ahead, and ends above the widest skirt. Down
// the middle it lies on her back and stands off only towards the hem; its sides stay out behind puffed sleeves.
Shape Cape(const Row& row) {
    const auto at = [](float u, float v) {
        const float across = 2 * u - 1, fold = cos(across * 5 * kPi) * v;
        return Vec3(across * mix(.024f, .064f, pow(v, 1.1f)), mix(.508f, .402f, v) + .006f * across * across * v,
                    -.021f - .036f * mix(pow(v, 1.5f) + .17f * Arch(v), pow(v, .7f), across * across) +
                        (.008f + .004f * v) * across * across + .0035f * fold);
    };
    Shape cape = Surface(20, 5, [&](float u, float v) { return ShapeVertex{at(u, v), {}, {row.Tone("color"), 1}}; });
    std::vector<Vec3> hem;
    for (int i = 0; i <= 10; ++i) hem.push_back(at(i / 10.f, 1));
    cape += Fluff(hem, .0065f, row.Tone("trim"), 12, 6);
    // Its collar lies round her neck and on her shoulders, and moves as they do, so that a puffed sleeve stays under it
    // when she lifts an arm.
    const Shape collar = Fluff(NeckLoop(.016f, .008f), .008f, row.Tone("trim"), 10, 7);
    return cape.Weighted(CapeWeights) += collar.Weighted(UpperBodyWeights);
}

struct Wrap {
    std::string_view name;
    Shape (*make)(const Row&);
    bool weighted = false;  // or else rigid on her chest
    float claspOut = .019f;
};

const Wrap kWraps[] = {
    {"collar", Collar, false, .028f}, {"boa", Boa}, {"bolero", Bolero, true, .011f}, {"cape", Cape, true}};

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
    // The chain is hung once and shared by the band and the beads on it.
    const auto loop = std::make_shared<std::vector<Vec3>>();
    const auto hung = [row, loop, once = std::make_shared<std::once_flag>()] {
        std::call_once(*once, [&] { *loop = ChainLoop(row.Number("drop") / 1000); });
        return *loop;
    };
    Finish links = Unprinted(row);
    links.textures = {{"_MainTex", ChainLinks()}};
    return {{OnChest(links,
                     [row, hung] {
                         const std::vector<Vec3> chain = hung();
                         float length = 0;
                         for (size_t i = 0; i < chain.size(); ++i)
                             length += distance(chain[i], chain[(i + 1) % chain.size()]);
                         return LaidBand(chain, kChainWidth, row.Tone("color"), std::round(length / kLinkPitch));
                     }),
             OnChest(Unprinted(row), [row, hung] {
                 std::vector<Vec3> loop = hung();
                 // The pendant hangs from the lowest link.
                 const Vec3 lowest = *std::ranges::min_element(loop, {}, [](Vec3 p) { return p.y; });
                 return Beads(row, loop) += OrnamentAt(row, "pendant", lowest + Vec3(0, -.004, .003), {0, .2, 1}, 2.5f);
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
    return {{{Unprinted(row),
              [=] {
                  const Shape hands =
                      SecondSkin({[=](Vec3 p) { return abs(p.x) - top; }, [=](Vec3 p) { return tips - abs(p.x); }},
                                 [](Vec3) { return kHosieryEase; });
                  return hands.Tinted(row.Tone("color")) += GloveTrimmings(row, top);
              },
              kHosieryEase}}};
}

// The drawing is of her right wing, in thousandths from its root. The mesh leaves out the drawing's empty corners.
// A wing springs from her back below the nape, just over her clothes. Beyond its root it stands off her back and leans
// further back as it rises, so that it passes behind the nape of every hairstyle that ends above her shoulder blades,
// and so that the near wing, seen edge-on from aside, stays behind her head and her hair as she nods and sways
// instead of cutting across them.
constexpr float kWingStandOff = 20, kWingSweep = .2f, kWingLean = .4f, kWingRootEase = .0032f, kWingRootLength = 32,
                kNape = .5f;

// Where the wings stand off over hair, a rounded root runs on from their roots to her back, under the hair, so that
// seen from aside they are held there and do not float. Where they lie on her back it is hidden inside her. It is
// cut from a swatch of the rim's colour in a corner of the drawing that the wing's mesh leaves out.
constexpr float kRootReach = .056f, kRootInside = .004f, kRootHalfWidth = .0015f, kRootHeight = .022f,
                kRootRounding = .02f;
const Vec2 kRootSwatch{.989f, .012f};

Shape WingRoot() {
    const Vec3 pivot = Pivot(Bone::Wing);
    return Surface(1, 2, [&](float u, float v) {  // from the wings (v 0) into her, closer near them
        const float from = kRootReach * v * v, round = std::min(from / kRootRounding, 1.f);
        const float y = pivot.y + kRootHeight * (u - .5f) * sqrt(round * (2 - round));
        // However far the wings stand off, the root stops inside her chest, or it shows through her front.
        const float z = std::min(OnTorso(kPi, pivot.y, kWingRootEase).z + from, OnTorso(0, y, -kRootInside).z);
        return ShapeVertex{{kRootHalfWidth, y, z}, kRootSwatch};
    });
}

Design MakeWings(const Row& row) {
    const std::string swatch = "<rect x='176' y='99' width='4' height='6' fill='" + row.Text("trim", "#ffffff") + "'/>";
    Picture picture = Drawn(360, 500, "0 -145 180 250", Fragment("wings/" + row.Text("wing"), row) + swatch);
    picture.mipmaps = true;
    return {
        {{{.shader = "Doll/Lace", .textures = {{"_MainTex", picture}}, .floats = {{"_EdgeFade", .4f}}}, [] {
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
              return (Shape(wing) += WingRoot()).OnBothSides().Weighted(WingWeights);
          }}}};
}

}  // namespace lark::bake
