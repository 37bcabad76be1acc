#include "bake/wardrobe/garments/Skirt.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/garments/Fabric.h"
#include "bake/wardrobe/garments/Ornaments.h"

namespace lark::bake {
namespace {

constexpr float kLongSkirtHem = 150;
constexpr int kColumns = 60;
constexpr int kPanels = 6;  // how often the texture goes round
constexpr float kPanelWidth = 120, kTierGap = 8, kTexelsPerThousandth = 1.6f;
constexpr float kWidestBustle = 22;  // a bow that size spans her back at the waist
constexpr float kDeepHem = 30;       // a hem at least as deep gets rows of its own
constexpr int kRowsInDeepHem = 3;

struct Bell {
    std::string_view name;
    std::vector<Vec2> profile;  // radius and height in thousandths, from the waist down
    int rows;

    Vec2 At(float t) const { return Spline(profile, t); }
    float Length() const {
        float sum = 0;
        for (size_t i = 1; i < profile.size(); ++i) sum += distance(profile[i - 1], profile[i]);
        return sum;
    }
};

const Bell kBells[] = {
    {"short", {{29, 413}, {53, 384}, {73, 346}, {89, 304}, {101, 260}}, 5},
    {"flared", {{29, 413}, {56, 374}, {78, 327}, {96, 277}, {112, 225}}, 6},
    {"puffed", {{29, 413}, {70, 382}, {99, 336}, {116, 281}, {123, 222}}, 7},
    {"bubble", {{29, 413}, {73, 384}, {104, 337}, {111, 279}, {86, 228}}, 13},
    {"tutu", {{29, 413}, {55, 385}, {72, 349}, {81, 308}, {85, 264}}, 7},
    {"tea", {{29, 413}, {69, 359}, {97, 290}, {118, 216}, {134, 140}}, 7},
    {"gown", {{29, 413}, {63, 329}, {87, 233}, {111, 134}, {142, 34}}, 8},
    {"ball",
     {{29, 413}, {66, 383}, {97, 344}, {121, 300}, {140, 252}, {155, 200}, {164, 145}, {170, 90}, {173, 34}},
     10},
    {"robe", {{29, 413}, {55, 378}, {67, 330}, {74, 280}, {80, 226}}, 6},
    {"mermaid", {{29, 413}, {48, 352}, {53, 288}, {56, 223}, {64, 158}, {88, 95}, {128, 36}}, 11},
};

// The edge is a row of lobes. Each half of one is a Bézier curve, with its handles in a unit square from cusp to tip.
struct Hem {
    std::string_view name;
    int lobes;
    float depth;
    Vec2 atCusp{0, .6}, atTip{.45, 1};
    bool eyelets = false;
};

const Hem kHems[] = {
    {"straight", 1, 0},
    {"scallop", 4, 11},
    {"lace", 6, 8, {0, .6}, {.45, 1}, true},
    {"swag", 1, 34, {.2, .6}, {.55, 1}},
    {"shell", 2, 26},
    {"petal", 2, 44, {0, .55}, {.7, .78}},
    {"tulip", 1, 80, {0, .55}, {.65, .85}},
    {"icicle", 3, 30, {.5, .1}, {.85, .55}},
    {"wave", 2, 12, {.4, 0}, {.6, 1}},
};

struct Tier {
    Row cloth;
    float from, to;      // its span on the bell
    float parting;       // lifts the hem at the front, like a curtain
    float top, length;   // of its strip of the texture, in thousandths
    float crowding = 0;  // how much closer its columns lie at the front than at the sides
};

// From the outermost. Each starts just under the hem of the one before, so that little is drawn twice.
std::vector<Tier> TiersOf(const Row& row) {
    const float length = Chosen(kBells, row, "bell").Length();
    std::vector<Tier> tiers;
    float from = 0, top = kTierGap;
    for (const auto& changes : row.Groups("tiers")) {
        const Row cloth = Varied(row, changes);
        const float to = cloth.Number("to", 1), parting = cloth.Number("parting", 0);
        if (cloth.Flag("lining")) from = 0;
        tiers.push_back({cloth, from, to, parting, top, (to - from) * length});
        top += tiers.back().length + kTierGap;
        from = std::max(to * (1 - parting) - (Chosen(kHems, cloth, "hem").depth + 22) / length, 0.f);
    }
    if (tiers.empty()) row.Fail("has no tiers");
    // A parted hem climbs steeply at the front, and would show a corner at every column there. Its columns crowd
    // towards the front, and so do those of the tiers under it, whose folds then follow the same lines.
    if (std::ranges::any_of(tiers, [](const Tier& tier) { return tier.parting > 0; }))
        for (Tier& tier : tiers) tier.crowding = .55f;
    return tiers;
}

float TextureHeight(const std::vector<Tier>& tiers) {
    return std::ceil(tiers.back().top + tiers.back().length + kTierGap);
}

std::string HemPath(const Hem& hem, float length) {
    const float half = kPanelWidth / hem.lobes / 2, cusp = length - hem.depth - 1;
    const auto point = [&](float x, Vec2 p, float way) {
        return fmt::format(" {:.1f} {:.1f}", x + way * p.x * half, cusp + p.y * hem.depth);
    };
    std::string path = "M" + point(-2 * half, {}, 1);
    for (int lobe = -1; lobe <= hem.lobes; ++lobe) {
        const float left = 2 * half * lobe, right = left + 2 * half;
        path += "C" + point(left, hem.atCusp, 1) + point(left, hem.atTip, 1) + point(left, {1, 1}, 1);
        path += "C" + point(right, hem.atTip, -1) + point(right, hem.atCusp, -1) + point(right, {}, 1);
    }
    return path;
}

// A row of motifs above the hem: on its cusps where it is draped, and otherwise in its lobes.
std::string Garland(const Tier& tier, const Hem& hem, float widening) {
    const float size = tier.cloth.Number("garland_size", 8);
    const bool onCusps = hem.lobes == 1 && hem.depth > 0;
    const int count = onCusps ? 1 : hem.lobes == 3 ? 3 : 2;
    const float y = tier.length - size -
                    (onCusps ? hem.depth + 2 : tier.cloth.Number("garland_rise", std::min(hem.depth, 14.f) + 10));
    std::string svg;
    for (int i = 0; i <= count; ++i)
        svg += Motif(tier.cloth.Text("garland"), tier.cloth, {(i + (onCusps ? 0 : .5f)) * kPanelWidth / count, y},
                     {size * widening, size});
    return svg;
}

std::string DrawnTier(const Tier& tier, const Bell& bell) {
    const Hem& hem = Chosen(kHems, tier.cloth, "hem");
    const float widest = bell.At(tier.to).x, width = kTurn * widest * .96f / kPanels, widening = kPanelWidth / width;
    const auto gather = [&](float v) { return bell.At(mix(tier.from, tier.to, v)).x / widest; };
    Row cloth = tier.cloth;
    const float trimWidth = cloth.Number("trim_width", 5);
    cloth.Set("print_margin", std::to_string(std::min(hem.depth * .7f, 20.f) + trimWidth));

    const std::string edge = HemPath(hem, tier.length);
    std::string svg =
        fmt::format("<g transform='scale({:.4f} 1)'>{}</g>", widening, Fabric(cloth, {width, tier.length}, gather));
    const auto stroke = [&](float rise, float thickness, const std::string& more) {
        svg += fmt::format(
            "<path d='{}' transform='translate(0 {})' fill='none' stroke-width='{}' stroke-linejoin='round' {}/>", edge,
            -rise, thickness, more);
    };
    const std::string trim = "stroke='" + cloth.Text("trim") + "'";
    stroke(0, 2 * trimWidth + 3, "stroke='" + Css(cloth.Tone("color") * cloth.Tone("color") * .8f) + "' opacity='.35'");
    stroke(0, 2 * trimWidth, trim);
    if (cloth.Flag("stripe")) stroke(trimWidth + 7, 3, trim);
    for (int i = 0; hem.eyelets && i < hem.lobes; ++i)
        svg += Motif("eyelet", Varied(cloth, {"ink:" + cloth.Text("trim")}),
                     {(i + .5f) * kPanelWidth / hem.lobes, tier.length - trimWidth - 7}, {4 * widening, 4});
    if (cloth.Has("garland")) svg += Garland(tier, hem, widening);
    return fmt::format(
        "<g transform='translate(0 {0:.1f})'><clipPath id='tier{0:.0f}'><path d='{1}V-3H-200Z'/></clipPath>"
        "<g clip-path='url(#tier{0:.0f})'>{2}</g></g>",
        tier.top, edge, svg);
}

// -1 in a fold's valley and 1 on its ridge.
float Fold(float angle, bool pleated) { return pleated ? cos(angle * 15) : cos(angle * 12 + .9f * sin(3 * angle)); }

// A fold goes mostly sideways: one that rose and fell would shear the print.
Vec3 OnBell(const Bell& bell, float angle, float t, float standOff, float fold = 0) {
    const Vec2 along = normalize(bell.At(t + .02f) - bell.At(t - .02f));
    const Vec2 p = (bell.At(t) + Vec2(-along.y, along.x) * standOff + Vec2(1, along.x * .25f) * fold) / 1000.f;
    return {p.x * sin(angle), p.y, p.x * cos(angle) * mix(.86f, .94f, t)};
}

// How far the tier stands off the bell at t, which is v of the way down the tier.
float StandOff(const Tier& tier, float t, float v) {
    const float flare = tier.cloth.Number("flare", tier.to < 1 ? 11 : 0);
    if (tier.parting > 0) return 4 * smoothstep(0.f, .05f, t) + flare * smoothstep(0.f, .45f, t);
    if (tier.cloth.Flag("lining")) return mix(-4 * smoothstep(0.f, .15f, t), flare, smoothstep(.7f, 1.f, t));
    // A soft ruffle rounds off and hangs, while a stiff one stands straight out.
    return flare * mix(smoothstep(0.f, 1.05f, v), v, Clamp01(flare / 30 - .4f));
}

Shape TierShape(const Tier& tier, const Bell& bell, float textureHeight) {
    const int plain = std::max(2, int(std::lround((tier.to - tier.from) * bell.rows * (tier.parting > 0 ? .85f : 1))));
    // A deep hem is cut across its rows, and each row bends the cut where the bell curves. So that its lobes stay
    // smooth at a hip seen close, they span rows of their own below the rest.
    const float depth = Chosen(kHems, tier.cloth, "hem").depth, hemShare = std::min(depth / tier.length, .9f);
    const int hemRows = depth < kDeepHem ? 0 : std::max(int(std::lround(plain * hemShare)), kRowsInDeepHem);
    const int upperRows = hemRows == 0 ? plain : std::max(1, int(std::lround(plain * (1 - hemShare))));
    const int rows = upperRows + hemRows;
    const auto down = [&](float v) {
        if (hemRows == 0) return v;
        const float row = v * rows;
        return row <= upperRows ? row / upperRows * (1 - hemShare)
                                : 1 - hemShare + (row - upperRows) / hemRows * hemShare;
    };
    const bool pleated = tier.cloth.Flag("pleated"), outermost = tier.top == kTierGap;
    return Surface(kColumns, rows, [&](float u, float v) {
        // Rows crowd towards the waist, where the bell curves most.
        v = down(v);
        v = tier.from == 0 ? pow(v, 1.25f) : v;
        u -= tier.crowding * sin(kTurn * u) / kTurn;
        const float kept = 1 - tier.parting * pow(1 - Arch(u), 2.4f), t = mix(tier.from, tier.to * kept, v);
        const float angle = kTurn * u, fullness = std::min(std::max(bell.At(t).x - 42, 0.f) * .1f, 10.f);
        // The centre front hangs smooth: a fold there runs under the motif that the print centres on it, and a
        // ridge drawn with so few columns would pinch it in two.
        const float fold = Fold(angle, pleated) * (pleated ? 1 : smoothstep(.1f, .55f, std::acos(cos(angle))));
        const float lift = StandOff(tier, t, v);
        const Vec3 p = OnBell(bell, angle, t, lift, fullness * fold * (pleated ? .75f : .9f));
        const float light = (1 - .06f * fullness * Clamp01(-fold)) *
                            (outermost ? 1 : mix(.25f, 1.f, smoothstep(0.f, 60.f, v * tier.length)));
        const float aboveHem = (tier.to * kept - t) / (tier.to - tier.from);
        const Vec2 uv{u * kPanels, 1 - (tier.top + tier.length * (1 - aboveHem)) / textureHeight};
        // Every tier rides on the point of the bell it hangs over, not on where its own flare and folds take it:
        // then the tiers of one skirt swing as one, each over the one beneath, and no rim folds through another.
        return ShapeVertex{p, uv, {1, 1, 1, light}, SkirtWeights(OnBell(bell, angle, t, 0))};
    });
}

// Either the hems, or the rest of a long skirt: what is neither cut nor seen from inside, and so is cheap to draw.
Shape TierPart(const Tier& tier, const Bell& bell, float textureHeight, bool hems) {
    const Shape whole = TierShape(tier, bell, textureHeight);
    const float lowest = bell.profile.back().y;
    const float uncut = 1 - (tier.top + tier.length - Chosen(kHems, tier.cloth, "hem").depth - 3) / textureHeight;
    const auto nearHem = [&](unsigned index) {
        const ShapeVertex& vertex = whole.vertices[index];
        return lowest >= kLongSkirtHem || vertex.uv.y < uncut || vertex.position.y * 1000 < lowest + 70;
    };
    return whole.Keeping([&](glm::uvec3 t) { return hems == (nearHem(t.x) || nearHem(t.y) || nearHem(t.z)); });
}

}  // namespace

std::vector<Piece> SkirtTiers(const Row& row) {
    const Bell& bell = Chosen(kBells, row, "bell");
    const std::vector<Tier> tiers = TiersOf(row);
    const float height = TextureHeight(tiers);
    std::string svg;
    for (const Tier& tier : tiers) svg += DrawnTier(tier, bell);
    // The fine lines of a weave stay crisp when she is zoomed in on only with twice the texels.
    const bool woven =
        std::ranges::any_of(tiers, [](const Tier& tier) { return tier.cloth.Text("weave", "none") != "none"; });
    const float sharpness = woven ? 2 : 1;
    Picture picture = Drawn(int(256 * sharpness), int(height * kTexelsPerThousandth * sharpness),
                            fmt::format("0 0 {} {}", kPanelWidth, height), svg);
    picture.repeats = picture.mipmaps = true;
    const auto part = [=, &bell](bool hems) {
        // Soft hems blend over what is already drawn, so there the innermost goes first. Elsewhere the outermost does,
        // and saves shading what it hides.
        Shape skirt;
        for (size_t i = 0; i < tiers.size(); ++i)
            skirt += TierPart(tiers[hems ? tiers.size() - 1 - i : i], bell, height, hems);
        return skirt;
    };
    // Lobes seen edge-on close into a band of their row's mean, which is baked rather than gathered by every pixel.
    Finish hems = Dyeable(row, "Doll/Lace", picture);
    hems.floats["_Lobed"] = 1;
    hems.textures.emplace_back("_RowTex", RowMeansOf(picture));
    std::vector<Piece> pieces{{hems, [part] { return part(true); }}};
    if (bell.profile.back().y < kLongSkirtHem)
        pieces.insert(pieces.begin(), {Dyeable(row, "Doll/Drape", picture), [part] { return part(false); }});
    return pieces;
}

Shape SkirtTrimmings(const Row& row) {
    Shape trimmings = Waistband(row.Tone("sash"));
    trimmings += OrnamentAt(row, "buckle", OnTorso(0, .416f, .008f)).BoundTo(Bone::Spine);
    // A bow at her back that is wider than her waist peeks out at a hip whenever she turns a little.
    if (const auto bustle = row.Words("bustle"); bustle.size() == 3 && row.ToNumber(bustle[2]) > kWidestBustle)
        row.Fail("has a bustle wider than " + std::to_string(int(kWidestBustle)) + ", which shows beside her waist");
    trimmings += OrnamentAt(row, "bustle", OnTorso(kPi, .416f, .012f), {0, .35, -1}).BoundTo(Bone::Spine);
    for (const auto& place : row.Groups("posies")) {
        if (place.size() != 3) row.Fail("has posies that are not \"degrees down lift\"");
        const float angle = radians(row.ToNumber(place[0])), t = row.ToNumber(place[1]);
        const Vec3 at = OnBell(Chosen(kBells, row, "bell"), angle, t, row.ToNumber(place[2]));
        const Shape posy = OrnamentAt(row, "posy", at, {at.x, .04f, at.z * 1.5f});
        for (float side : kSides)
            if (side > 0 || angle > 0)
                trimmings += posy.Mirrored(side).Weighted([&](Vec3) { return SkirtWeights(Sided(at, side)); });
    }
    return trimmings;
}

}  // namespace lark::bake
