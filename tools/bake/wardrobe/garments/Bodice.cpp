#include "bake/wardrobe/garments/Bodice.h"

#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/garments/Fabric.h"
#include "bake/wardrobe/garments/Ornaments.h"

namespace lark::bake {
namespace {

constexpr float kTextureHeight = 120;
constexpr float kSeam = .0419f;  // where the bodice ends on her arm

// Gathered into soft ridges, from the shoulder to a cuff.
Shape Puff(Vec3 color, float end) {
    return OnBothArms(Surface(16, 5, [&](float u, float v) {
        const float ridge = cos(kTurn * u * 8), swell = pow(Arch(v), .6f), upper = .7f + .3f * sin(kTurn * u);
        const Vec3 p = OnArm(kTurn * u, mix(.031f, end, v), kClothEase + swell * upper * (.0088f + .0007f * ridge));
        return ShapeVertex{p, {}, {color, 1 - .3f * Clamp01(-ridge)}};
    }));
}

// On both arms. It carries on from the bodice, edge to edge.
Shape Fitted(Vec3 color, float from, float to, float widening = 0) {
    const auto ease = [=](Vec3 p) { return kClothEase + widening * pow(smoothstep(.095f, to + .02f, abs(p.x)), 1.5f); };
    return SecondSkin({[=](Vec3 p) { return abs(p.x) - from; }, [=](Vec3 p) { return to - abs(p.x); }}, ease)
        .Tinted(color);
}

Shape Cuff(float at, Vec3 color) { return OnBothArms(Band(OnArm, at - .003f, at + .003f, .0024f, color)); }

Shape Ruffle(float from, float to, float grow, float flare, Vec3 color, int waves = 8) {
    return OnBothArms(Frill(OnArm, from, to, grow, flare, color, waves));
}

// A ruffle over her shoulder, open under her arm as a flutter sleeve is, so that no cloth of it lies behind the side of
// her bodice, where only an outline would part the two. It lifts off at once where it is sewn on and rounds over
// towards its hem, in rows enough that it is seen as cloth curving with her arm and not as a flat flange. Its hem rises
// and falls in soft waves close over her arm: the arm carries it, so whatever stands off it in the bind pose stands
// off a lowered or raised arm as a stiff plate.
Shape Flutter(float from, float to, float grow, float flare, Vec3 color) {
    constexpr int kWaves = 6, kRows = 3;
    constexpr float kOpen = kTurn / 3;  // the opening, centred under her arm
    return OnBothArms(Surface(kWaves * 4, kRows, [=](float u, float v) {
        const float lobe = abs(sin(kPi * u * kWaves)), reach = 1 - (1 - lobe) * std::min(.003f / abs(to - from), .3f);
        const float around = -kTurn / 4 + kOpen / 2 + u * (kTurn - kOpen);
        const float lift = flare * std::sqrt(v) * (.6f + .4f * lobe);
        const Vec3 p =
            OnArm(around, mix(from, to, v * reach), grow + lift * mix(.3f, 1.f, smoothstep(-.6f, .8f, sin(around))));
        return ShapeVertex{p, {}, {color, mix(1.f, .45f + .55f * lobe, v)}};
    }));
}

struct SleeveCut {
    std::string_view name;
    Shape (*make)(Vec3 cloth, Vec3 trim);
};

const SleeveCut kSleeves[] = {
    {"none", [](Vec3, Vec3) { return Shape(); }},
    {"short", [](Vec3 cloth, Vec3 trim) { return Fitted(cloth, kSeam, .066f) += Cuff(.067f, trim); }},
    {"long", [](Vec3 cloth, Vec3 trim) { return Fitted(cloth, kSeam, .156f) += Cuff(.156f, trim); }},
    {"puff", [](Vec3 cloth, Vec3 trim) { return Puff(cloth, .069f) += Cuff(.069f, trim); }},
    {"frilled_puff",
     [](Vec3 cloth, Vec3 trim) { return Puff(cloth, .067f) += Ruffle(.065f, .077f, .002f, .006f, trim); }},
    // Its frill ends short of her wrist, so that it stays on her forearm when her hand bends.
    {"long_puff",
     [](Vec3 cloth, Vec3 trim) {
         return (Puff(cloth, .07f) += Fitted(trim, .0661f, .15f)) += Ruffle(.143f, .155f, .0022f, .0042f, cloth, 6);
     }},
    {"flutter",
     [](Vec3 cloth, Vec3 trim) {
         return Flutter(.037f, .062f, .0016f, .0036f, cloth) += Flutter(.05f, .071f, .0011f, .0036f, trim);
     }},
    // The bell flares on from the sleeve in its own cloth and turns the cuff's colour only towards its edge, so that
    // it is seen as the sleeve's end and not as a ring round her wrist.
    {"bell",
     [](Vec3 cloth, Vec3 trim) {
         Shape bell = Ruffle(.14f, .155f, .0095f, .007f, trim);
         for (ShapeVertex& vertex : bell.vertices) {
             const float edge = smoothstep(.142f, .153f, abs(vertex.position.x));
             vertex.color = Vec4(mix(cloth, trim, edge), vertex.color.a);
         }
         return Fitted(cloth, kSeam, .1429f, .013f) += bell;
     }},
    {"furred",
     [](Vec3 cloth, Vec3 trim) {
         return Fitted(cloth, kSeam, .154f) += OnBothArms(FluffyBand(OnArm, .153f, .003f, .005f, trim));
     }},
};

Vec3 SleeveColor(const Row& row) { return row.Tone("sleeve", row.Tone("color")); }

Picture DrawnBodice(const Row& row) {
    const Row cloth =
        Varied(Varied(row, {"print:none", "fade:", "print_size:3.4", "weave_size:10"}), row.Words("bodice"));
    const std::string armholes = Fragment(row.Text("sleeves") == "none" ? "cloth/armholes" : "cloth/shoulders",
                                          Varied(cloth, {"sleeve:" + Css(SleeveColor(row))}));
    // Each half is a group of class `front` or `back`, so that a neckline can draw some lines on one side only.
    const auto half = [&](const char* x, const char* side, const std::string& decoration) {
        return std::string("<g class='") + side + "' transform='translate(" + x +
               ")'><g mask='url(#cut)'><g transform='translate(-50)'>" + Fabric(cloth, {100, kTextureHeight}) + "</g>" +
               decoration + Fragment("necks/" + row.Text("neck"), cloth) + armholes + "</g></g>";
    };
    const std::string mask =
        "<mask id='cut' maskUnits='userSpaceOnUse' x='-50' y='0' width='100' height='120'>"
        "<rect x='-50' width='100' height='120' fill='#fff'/><use href='#neck'/><use href='#armholes'/></mask>";
    const std::string front = row.Has("front") ? Fragment("fronts/" + row.Text("front"), cloth) : "";
    Picture picture = Drawn(640, 384, "0 0 200 120", mask + half("50", "front", front) + half("150", "back", ""));
    picture.mipmaps = true;
    return picture;
}

}  // namespace

Piece Bodice(const Row& row) {
    return {Dyeable(row, "Doll/Lace", DrawnBodice(row)),
            [] {
                const Shape skin =
                    SecondSkin({[](Vec3 p) { return p.y - kWaistbandBottom - .002f; },
                                [](Vec3 p) { return .5134f - p.y; }, [](Vec3 p) { return kSeam + .0002f - abs(p.x); }},
                               [](Vec3) { return kClothEase; });
                return MappedFrontAndBack(skin, kTextureHeight);
            },
            // Gloves may go under its sleeves.
            kClothEase - kHosieryEase};
}

Shape BodiceTrimmings(const Row& row) {
    Shape trimmings = Chosen(kSleeves, row, "sleeves").make(SleeveColor(row), row.Tone("cuff", row.Tone("trim")));
    return trimmings += OrnamentAt(row, "brooch", OnTorso(0, .468f, .0035f)).BoundTo(Bone::Chest);
}

}  // namespace lark::bake
