#include <fmt/core.h>

#include "bake/wardrobe/garments/Bodice.h"
#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/garments/Fabric.h"
#include "bake/wardrobe/garments/Ornaments.h"
#include "bake/wardrobe/garments/Skirt.h"
#include "bake/wardrobe/makers/Makers.h"

namespace lark::bake {
namespace {

constexpr float kLegGirth = 110;                                 // in thousandths
constexpr float kInsideFullness = .12f;                          // of a leg's ease, where it faces the other leg
constexpr float kRoomOverShoes = .01f, kOverShoes = .055f;       // round a shoe's top, and how high it reaches
constexpr float kRoomOverRibbons = .003f, kOverRibbons = .085f;  // round the ribbons that tie a shoe up her ankle

struct TrouserLeg {
    std::string_view name;
    float hem;
    std::vector<float> ease;  // from the hem up to the hip, in thousandths
    float inseam = 0;         // how much higher the hem lies between her legs
};

const TrouserLeg kTrouserLegs[] = {
    {"shorts", .252f, {4.5, 5.5, 4.5}, .032f}, {"bloomers", .2025f, {2.5, 10, 12, 10.5, 7.5}},
    {"capri", .125f, {2.4, 3.4, 4, 4}},        {"leggings", .056f, {2, 2, 2.4}},
    {"flares", .04f, {22, 11, 4, 3, 3, 3}},    {"balloon", .053f, {2.5, 14, 13, 11, 9, 7, 4}},
};

// How far towards the other leg a place on her right leg faces, from 0 at the front, the back and outside to 1.
float FacingTheOtherLeg(Vec3 onSkin) {
    return glm::clamp((kHip.x - abs(onSkin.x)) / OvalAt(LegRows(), onSkin.y).halfWidth, 0.f, 1.f);
}

// A short leg's hem rises between her legs to the crotch, so that the two legs are seen to part there.
float HemRise(const TrouserLeg& leg, Vec3 onSkin) {
    return leg.inseam * smoothstep(.2f, 1.f, FacingTheOtherLeg(onSkin));
}

// The leg's trim: a "band", a "frill" or "fur", sewn on along `hem`.
Shape LegCuff(const Row& row, const BodyPart& hem) {
    const std::string kind = row.Text("cuffs", "band");
    const Vec3 trim = row.Tone("trim");
    if (kind == "fur") return FluffyBand(hem, 0, .001f, .0055f, trim);
    if (kind == "frill") return Frill(hem, .004f, -.013f, .0012f, .008f, trim);
    return Band(hem, -.003f, .005f, .0005f, trim);
}

Shape Peplum(Vec3 color, Vec3 trim) {
    Shape peplum = Frill(OnTorso, .41f, .366f, .0035f, .027f, color, 16);
    return (peplum += Frill(OnTorso, .385f, .338f, .007f, .028f, trim, 16)).Weighted(SkirtWeights);
}

Design WithSkirt(const Row& row, std::vector<Piece> pieces) {
    for (Piece& piece : SkirtTiers(row)) pieces.push_back(std::move(piece));
    return {std::move(pieces)};
}

Piece LegCloth(
    const Row& row, float top, float bottom, const Field& ease, float closestLayer,
    const Field& rise = [](Vec3) { return 0.f; }) {
    const float height = std::round((top - bottom) * 1000);
    Picture picture =
        Drawn(256, int(height * 2), fmt::format("0 0 {} {}", kLegGirth, height), Fabric(row, {kLegGirth, height}));
    picture.repeats = picture.mipmaps = true;
    return {Dyeable(row, "Doll/Cloth", picture),
            [=] {
                Shape legs = SecondSkin(
                    {[=](Vec3 p) { return top - p.y; }, [=](Vec3 p) { return p.y - bottom - rise(p); }}, ease);
                legs.SmoothNormals();
                return MappedRoundLegs(legs, top, bottom);
            },
            closestLayer};
}

}  // namespace

// Fitted sleeves may go over gloves.
Design MakeTop(const Row& row) {
    return {
        {{Dyeable(row, "Doll/Cloth"), [row] { return BodiceTrimmings(row); }, kClothEase - kHosieryEase}, Bodice(row)}};
}

Design MakeSkirt(const Row& row) {
    return WithSkirt(row, {{Dyeable(row, "Doll/Cloth"), [row] { return SkirtTrimmings(row); }}});
}

Design MakeDress(const Row& row) {
    const auto trimmings = [row] { return BodiceTrimmings(row) += SkirtTrimmings(row); };
    return WithSkirt(row, {{Dyeable(row, "Doll/Cloth"), trimmings, kClothEase - kHosieryEase}, Bodice(row)});
}

Design MakeTrousers(const Row& row) {
    const TrouserLeg& leg = Chosen(kTrouserLegs, row, "legs");
    // Round her ankle a wide leg leaves her shoe room all round, between her legs too, and a tight one room enough for
    // the ribbons and straps that tie a shoe on, so that they lie under it and never show through it or its cuff.
    const auto ease = [&leg](Vec3 p) {
        const float full = Spline(leg.ease, (p.y - leg.hem) / (.34f - leg.hem)) / 1000;
        const float room =
            std::max(std::min(full, kRoomOverShoes) * (1 - smoothstep(kOverShoes, kOverShoes + .015f, p.y)),
                     kRoomOverRibbons * (1 - smoothstep(kOverRibbons, kOverRibbons + .015f, p.y)));
        return mix(std::max(LegEase(p, full, kInsideFullness), room), .0028f, smoothstep(.34f, .4f, p.y));
    };
    const auto rise = [&leg](Vec3 p) { return HemRise(leg, p); };
    // Along the hem, over the cloth: `along` is above the hem and `grow` above the cloth.
    const auto hem = [&leg, ease, rise](float angle, float along, float grow) {
        const Vec3 onSkin = OnLeg(angle, leg.hem);
        const float y = leg.hem + rise(onSkin) + along;
        return OnLeg(angle, y, ease(OnLeg(angle, y)) + grow);
    };
    const auto trimmings = [row, hem] {
        Shape shape = OnBothLegs(LegCuff(row, hem) += OrnamentAt(row, "charm", hem(.9f, .008f, .004f), {.7, 0, 1}));
        if (row.Has("peplum")) shape += Peplum(row.Tone("peplum"), row.Tone("trim"));
        return shape += SkirtTrimmings(row);
    };
    // Short legs, and their cuffs, may go over stockings.
    return {{LegCloth(row, kWaistbandTop - .008f, leg.hem, ease, kClothEase - kHosieryEase, rise),
             {Dyeable(row, "Doll/Cloth"), trimmings, kClothEase - kHosieryEase}}};
}

Design MakeStockings(const Row& row) {
    const float top = row.Number("height") / 1000;
    Design design{{LegCloth(
        row, top, 0, [](Vec3) { return kHosieryEase; }, kHosieryEase)}};
    // Tights end under the leotard's hem, and need no cuff.
    if (top < kLeotardHem)
        design.pieces.push_back({Dyeable(row, "Doll/Cloth"), [=] {
                                     const auto edge = [top](float angle, float along, float grow) {
                                         return OnLeg(angle, top + along, kHosieryEase + grow);
                                     };
                                     return OnBothLegs(LegCuff(row, edge) += OrnamentAt(
                                                           row, "charm", OnLeg(.35f, top - .001f, .004f), {.35, 0, 1}));
                                 }});
    return design;
}

}  // namespace lark::bake
