#include "bake/doll/hair/Hairstyles.h"

#include <span>

#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/hair/Locks.h"

namespace lark::bake {
namespace {

// A path over the scalp, from (around, up, lift) keys.
std::vector<Vec3> Over(std::initializer_list<Vec3> keys) {
    std::vector<Vec3> path;
    for (Vec3 key : keys) path.push_back(Scalp(key.x, key.y, key.z));
    return path;
}

Shape Swept(std::initializer_list<Lock> locks) {
    Shape shape;
    for (const Lock& lock : locks) shape += Sweep(lock);
    return shape;
}

Mat4 SeatOnScalp(float around, float up, float lift) {
    return Place(Scalp(around, up, lift), Scalp(around, up, 0) - kScalpCentre);
}

// Fronts. All of them leave the brows, and the spa's marks between them, clear.

Shape SideSwept() {
    // The lowest locks draw the edge over her brow in profile and the highest her outline above it, so they are
    // round in section: with the corners of a lens they drew flat planes and a hard front edge over her brow. One
    // of the locks between them lies hidden under its neighbours and has fewer rows, to pay for it.
    Lock locks[] = {
        {Over({{26, 48, -6}, {8, 45, 30}, {-18, 36, 34}, {-42, 25, 28}, {-62, 9, 24}, {-80, -6, 14}}), 66, 24},
        {Over({{28, 53, -6}, {4, 56, 42}, {-32, 46, 50}, {-57, 28, 48}, {-76, 7, 44}, {-96, -10, 36}}), 84, 28},
        {Over({{36, 63, -4}, {0, 71, 38}, {-58, 58, 48}, {-78, 34, 52}, {-90, 10, 52}, {-104, -14, 44}}), 96, 26},
        {Over({{24, 47, -4}, {15, 40, 20}, {3, 32, 18}, {-10, 27, 13}, {-25, 25, 10}}),
         36,
         15,
         {.6, 1, .95, .6, 0},
         10},
        {Over({{18, 47, -6}, {33, 41, 28}, {47, 28, 30}, {59, 14, 26}, {71, 1, 20}, {84, -8, 14}}), 60, 24},
        {Over({{16, 56, -4}, {46, 53, 40}, {66, 37, 50}, {78, 18, 50}, {88, 0, 44}, {102, -14, 36}}), 88, 28},
        {Over({{10, 72, 0}, {64, 67, 36}, {86, 46, 46}, {95, 24, 48}, {102, 0, 40}}), 88, 26},
    };
    for (int outline : {0, 2, 4, 6}) locks[outline].rounded = true;
    locks[5].rows = 12;
    Shape shape;
    for (const Lock& lock : locks) shape += Sweep(lock);
    return shape;
}

Shape CentreParted() {
    const std::vector<float> taper{.6, .95, 1, .9, .7, 0}, wisp{.9, 1, 1, .75, 0};
    // Above the brow the locks are full where they start, and the top pair reaches down over the next, so that the
    // halves meet along the parting without a notch at the crown. The top pair crosses the parting high, so that it
    // draws her outline over the crown rather than the scalp beneath.
    const std::vector<float> full{.95, 1, 1, .9, .7, 0};
    Shape half = Swept({
        {Over({{-4, 40, 4}, {8, 35, 21}, {18, 29, 21}, {29, 24, 19}, {43, 22, 18}}), 38, 13, wisp, 9},
        {Over({{-3, 46, 0}, {16, 41, 28}, {38, 29, 30}, {58, 13, 26}, {78, 2, 26}, {104, 2, 14}}), 58, 24, taper},
        {Over({{-8, 57, 0}, {24, 54, 33}, {52, 40, 38}, {72, 23, 37}, {92, 12, 33}, {114, 10, 18}}), 78, 28, full},
        {Over({{-30, 77, 4}, {0, 74, 21}, {32, 68, 25}, {70, 56, 27}, {92, 39, 27}, {112, 22, 20}}), 96, 20, full, 9},
    });
    // Where the halves meet they light alike, so the parting reads as a soft groove and not as a fold.
    for (ShapeVertex& vertex : half.vertices) {
        const float apart = smoothstep(0.f, 70.f, abs(vertex.position.x));
        vertex.normal = normalize(vertex.normal * Vec3(apart, 1, 1));
        vertex.color.a = mix(std::max(vertex.color.a, .65f), vertex.color.a, apart);
    }
    return half.OnBothSides();
}

// A curl in front of each ear.
Shape Tendrils() {
    Lock curl{{Scalp(58, 34, -8),
               {268, 70, 122},
               {284, -5, 126},
               {270, -66, 128},
               {274, -112, 120},
               {292, -150, 108},
               {284, -190, 106},
               {258, -196, 122},
               {252, -172, 130}},
              36,
              24,
              {.85, 1, .95, .85, .7, 0},
              20,
              {{100, 60, -100}, {100, -260, -100}},
              true};
    return Sweep(curl).OnBothSides();
}

Shape PartedWithTendrils() {
    Shape shape = CentreParted();
    return shape += Tendrils();
}

Shape TempleLocks() {
    return Sweep({Over({{80, 80, 18}, {78, 46, 40}, {76, 16, 38}, {72, -6, 32}, {69, -20, 32}, {63, -29, 30}}),
                  50,
                  32,
                  {.4, 1, 1, .85, .55, 0},
                  14,
                  {},
                  true})
        .OnBothSides();
}

struct Wisp {
    float around, tip, width, curl, lift;
};

Shape FringeOf(std::initializer_list<Wisp> wisps, const std::vector<float>& taper) {
    Shape fringe = TempleLocks();
    for (const Wisp& w : wisps)
        fringe += Sweep({Over({{w.around * 1.4f, 87, 22},
                               {w.around * 1.05f, 65, w.lift},
                               {w.around - w.curl * .2f, 46, w.lift},
                               {w.around + w.curl * .1f, w.tip + 11, w.lift - 10},
                               {w.around + w.curl, w.tip, 10}}),
                         w.width, 20, taper, 15});
    return fringe;
}

Shape WispyFringe() {
    return FringeOf({{2, 18, 74, -9, 46},
                     {-21, 22, 62, -7, 41},
                     {24, 22, 56, 6, 43},
                     {-42, 19, 66, -9, 38},
                     {44, 18, 68, 9, 39},
                     {-62, 0, 56, -2, 35},
                     {63, 0, 56, 2, 35}},
                    {.1, .5, .82, 1, 1, .86, .56, 0});
}

Shape BluntFringe() {
    return FringeOf({{0, 20, 70, 0, 45},
                     {-19, 21, 66, -1, 42},
                     {20, 21, 66, 1, 42},
                     {-38, 19, 68, -2, 39},
                     {39, 19, 68, 2, 39},
                     {-57, 12, 62, -3, 36},
                     {57, 12, 62, 3, 36}},
                    {.1, .34, .58, .78, .92, 1, 1, 1, 1, 1, .98, .92, .62});
}

// Backs.

// Locks that fall from the crown all round the back. `reach` is their distance from her axis on the way down.
Shape Falling(std::initializer_list<float> arounds, float length, const std::function<float(float)>& reach,
              const std::vector<float>& taper, int rows, float roundTip = 0) {
    Shape half;
    for (float around : arounds) {
        const bool outermost = around == *arounds.begin();
        // Locks that hang beside her face draw her outline from behind, edge on, so they are rounder than those
        // that lie down her back, and the more so the wider they spread.
        const float beside = smoothstep(140.f, 100.f, around), widest = *std::ranges::max_element(taper);
        // Each starts a little past the top of her head, and those nearer her face higher, so that they cross there
        // in layers instead of meeting in a star at her crown.
        const float start = 8 + 10 * (1 - (around - 80) / 100);
        Lock lock{Over({{around, 97, start}, {around, 86, start + 3}, {around, 57, 32}, {around, 24, 40}}),
                  114,
                  mix(38.f, 46 * widest, beside),
                  taper,
                  outermost ? rows * 3 / 2 : rows,
                  {},
                  true};
        // Only the locks down her back round off: those beside her face taper to their points, which keep clear of
        // her arms as she moves.
        if (!outermost) lock.roundTip = roundTip;
        if (outermost && roundTip > 0) lock.taper.end()[-2] = .9f, lock.taper.back() = 0;
        const Vec3 out{sin(radians(around)), 0, cos(radians(around))};
        const int steps = int(length / 150);
        // Long hair falls behind her shoulders, and the locks beside her face furthest, so that their front edges
        // hang clear of her arms.
        const float shift = (70 + 100 * beside) * smoothstep(400.f, 700.f, length);
        for (int k = 0; k <= steps; ++k) {
            const float t = float(k) / steps, back = shift * Clamp01(.4f + 2 * t);
            lock.path.push_back(out * Vec3(reach(t), 0, reach(t) * 1.04f - back * 1.5f) +
                                Vec3(0, 20 - length * t * (.88f + around / 1400), -back * 1.25f));
        }
        // Over her crown each lies as flat as the next, and thickens only on its way down: full from the start, the
        // locks beside her face stood up over the top of her head as a ridge that broke her outline in profile.
        const float flat = std::min(30 / lock.thickness, 1.f);
        lock.depths.assign(lock.path.size(), 1);
        for (size_t k = 0; k < 3; ++k) lock.depths[k] = mix(flat, 1.f, k / 3.f);
        half += Sweep(lock);
    }
    Shape hair = UnderCap();
    return hair += half.OnBothSides();
}

Shape LongWaves() {
    // The waves swell out of the hair that lies on her head without a bend: one that began at once drew a seam
    // across her back where the strands' sheen broke off.
    const auto reach = [](float t) {
        return 335 + 110 * t * (2 - t) + 40 * sin(t * 11.5f - .9f) * smoothstep(0.f, .4f, t);
    };
    // Their ends stay full nearly to the tip and round off there: tapering all the way, they ended in a sawtooth of
    // points with her dress showing between them.
    return Falling({106, 135, 167}, 960, reach, {.3, .9, 1.1, 1.25, 1.35, 1.35, 1.3, 1.2, 1.1, 1}, 27, .1f);
}

Shape LongStraight() {
    const auto reach = [](float t) { return 330 + 45 * t; };
    return Falling({104, 133, 164}, 1080, reach, {.3, .9, 1.05, 1.1, 1.12, 1.12, 1.1, 1.05, .9, 0}, 16);
}

Shape Bob() {
    const auto reach = [](float t) { return Spline<float>({326, 350, 338, 236}, t); };
    return Falling({86, 112, 139, 166}, 310, reach, {.25, .7, .92, 1, 1.05, 1.1, 1.1, 1.08, 1, .8, 0}, 25);
}

// Locks fall from the crown over the roots of the ringlets, so that nowhere do many strands meet in one point, and on
// behind them down to her shoulders, full nearly to their ends: short, they left her neck and dress showing between
// the ringlets from behind.
Shape Ringlets() {
    Shape hair = Falling(
        {106, 136, 165}, 640, [](float t) { return 345 - 30 * t; }, {.3, .9, 1, 1, 1, 1.05, 1.1, 1, .8, 0}, 8);
    for (Vec3 coil : {Vec3(114, 640, 2.5), Vec3(164, 700, 2.4)}) {  // around, length, turns
        const Vec3 root = Scalp(coil.x, 12, 4), out = normalize(root * Vec3(1, 0, 1));
        const Vec3 end = root + out * 90.f + Vec3(0, -coil.y, coil.x < 130 ? -110 : -20);
        hair += Ringlet({root, mix(root, end, .5f) + out * 44.f, end}, 100, coil.z).OnBothSides();
    }
    return hair;
}

Shape Topknot() {
    Shape hair = CombedToTie(180, 72, 16);
    return hair += CoiledBun(172).Moved(SeatOnScalp(180, 76, 108));
}

Shape Ponytail() {
    Shape hair = CombedToTie(180, 58, 12);
    // It springs up a little from the tie and turns over at once, lies on the back of her head, and falls from there
    // in towards her nape and down her back, full all the way and rounding off softly at its tip.
    return hair += TwistedTail({Scalp(180, 58, 0),
                                {0, 395, -290},
                                {0, 360, -390},
                                {0, 230, -450},
                                {0, 60, -465},
                                {0, -120, -440},
                                {0, -320, -348},
                                {0, -520, -300},
                                {0, -700, -302},
                                {0, -840, -264},
                                {0, -905, -256}},
                               {60, 108, 128, 132, 130, 124, 116, 106, 92, 66, 0}, 9, 30);
}

Shape Bunches() {
    Shape hair = CombedToTwoTies(98, 32);
    return hair += TwistedTail({Scalp(98, 32, 0),
                                {392, 300, -60},
                                {478, 180, -80},
                                {486, -20, -100},
                                {440, -220, -130},
                                {438, -400, -160},
                                {500, -520, -170},
                                {570, -565, -170}},
                               {40, 78, 118, 128, 106, 76, 42, 0}, 5, 22)
                       .OnBothSides();
}

Shape TwinBuns() {
    Shape hair = CombedToTwoTies(94, 40);
    return hair += CoiledBun(165).Moved(SeatOnScalp(94, 40, 108)).OnBothSides();
}

Shape Puffs() {
    Shape hair = CombedToTwoTies(94, 40);
    return hair += CurlyPuff(196).Moved(Shift(Scalp(94, 38, 145))).OnBothSides();
}

Shape Braids() {
    const std::vector<Vec3> path{
        {255, -30, -130}, {285, -170, -50}, {265, -300, 70}, {225, -420, 190}, {195, -560, 235}};
    Shape braid = Braid(path, 68, 10);
    braid += TwistedTail({{200, -505, 222}, {192, -610, 238}, {190, -670, 240}, {198, -730, 240}, {222, -775, 240}},
                         {18, 40, 50, 34, 0}, 3, 6);
    Shape hair = CombedToTwoTies(114, -12);
    return hair += braid.OnBothSides();
}

struct NamedPart {
    std::string_view name;
    HairPart make;
};

constexpr NamedPart kFronts[] = {
    {"swept", SideSwept},   {"parted", CentreParted}, {"parted_tendrils", PartedWithTendrils},
    {"tendrils", Tendrils}, {"wispy", WispyFringe},   {"blunt", BluntFringe},
};
constexpr NamedPart kBacks[] = {
    {"waves", LongWaves}, {"straight", LongStraight}, {"bob", Bob},         {"ringlets", Ringlets},
    {"topknot", Topknot}, {"ponytail", Ponytail},     {"bunches", Bunches}, {"buns", TwinBuns},
    {"puffs", Puffs},     {"braids", Braids},
};

HairPart Find(std::span<const NamedPart> parts, std::string_view name) {
    const auto found = std::ranges::find(parts, name, &NamedPart::name);
    return found == parts.end() ? nullptr : found->make;
}

}  // namespace

HairPart FindHairFront(std::string_view name) { return Find(kFronts, name); }
HairPart FindHairBack(std::string_view name) { return Find(kBacks, name); }

std::vector<HairPart> EveryHairBack() {
    std::vector<HairPart> all;
    for (const NamedPart& part : kBacks) all.push_back(part.make);
    return all;
}

}  // namespace lark::bake
