#include "bake/doll/figure/Eyes.h"

#include "bake/doll/figure/HeadForm.h"

namespace lark::bake {
namespace {

constexpr float kInnerCorner = kEyeX - 66, kOuterCorner = kEyeX + 74;
const Vec2 kPupil{kEyeX - 1, 12};
const Vec3 kInk = Hue(0x35182a);
constexpr float kLashReach = 200;  // beyond it, lashes would stand out past her cheek in a three-quarter view

Vec2 EyeEdge(float along, float rise) {
    const float t = (1 - cos(kPi * along)) / 2;
    return {mix(kInnerCorner, kOuterCorner, t), mix(-15.f, -3.f, t) + rise * pow(Arch(along), 1.05f)};
}

float AlongAt(float x) { return std::acos(1 - 2 * Clamp01((x - kInnerCorner) / (kOuterCorner - kInnerCorner))) / kPi; }

Vec2 AcrossEdge(Vec2 (*edge)(float), float along) {
    const Vec2 direction = normalize(edge(Clamp01(along + .02f)) - edge(Clamp01(along - .02f)));
    return {-direction.y, direction.x};
}

struct EyePoint {
    Vec2 open;
    float shutY, lift;
    Vec3 color{1};
    float alpha = 1;
    float lead = 0;  // how far it runs ahead of the blink halfway down, in face units
};

// Where the edge of the shut lid lies, just over that of the lower lid.
float ShutEdgeY(float along) { return LowerLidEdge(along).y - 2 * Arch(along); }

// How far ahead of the blink the lid's edge runs halfway down, at that point of it.
// Were the edge to keep its arch, each point of it would come down until it reached the line where the lid shuts, and
// stop there: a point that starts `e` of the middle's way above that line would be min(blink, e) of that way down when
// the middle is `blink` of its own. A slide alone puts it at blink times e, which levels the edge into a flat bar two
// thirds of the way down. The difference is closest to 2 / pi^2 sin(pi e) sin(pi blink); LidArch gives the second
// factor, and every point that comes down with the edge there runs ahead by the first, or by e / pi towards the
// corners, where more would carry it below the line before the lid is shut.
float FlankLead(float along) {
    const float e = pow(Arch(along), 1.05f);
    return (UpperLidEdge(.5f).y - ShutEdgeY(.5f)) * std::min(2 / (kPi * kPi) * sin(kPi * e), e / kPi);
}

Shape EyeLayer(int columns, int rows, const std::function<EyePoint(float, float)>& at) {
    Shape both;
    for (float side : kSides) {
        Shape layer = Surface(columns, rows, [](float u, float v) { return ShapeVertex{{u, v, 0}}; });
        if (side < 0) layer.Flip();
        for (ShapeVertex& vertex : layer.vertices) {
            const EyePoint point = at(vertex.position.x, vertex.position.y);
            const Vec2 open{point.open.x * side, point.open.y}, shut{open.x, point.shutY};
            const float drop = (open.y - shut.y) * kFaceUnit / kLidDrop;
            const float push = std::clamp((FaceDepth(shut) - FaceDepth(open)) * kFaceUnit / kLidDepth, -drop, drop);
            const float lead = point.lead * kFaceUnit / kLidDrop;
            const Weights weights{
                {Bone::Head, Sided(Bone::LidOut, side), Sided(Bone::LidIn, side), Sided(Bone::LidArch, side)},
                {1 - drop - lead, (drop + push) / 2, (drop - push) / 2, lead}};
            // The outer half of the eye lies on a slope, where a glance needs more room.
            const float room = point.lift > 0 ? 2 * smoothstep(kEyeX, kOuterCorner, point.open.x) : 0;
            vertex = {
                OnFace(open, point.lift + room), FaceUv(open), {point.color, point.alpha}, weights, FaceNormal(open)};
        }
        both += layer;
    }
    return both;
}

// The line keeps its thickness all the way down, so a half blink still has one. A blink moves it only up and down,
// and towards the corners, where the lids slope the other way once shut, its width stands more upright than square to
// the lid: square to it, the line's tip folded over itself as the lid came down.
Shape LashLine(float weight) {
    return EyeLayer(24, 1, [&](float along, float v) {
        const float thickness = weight * Spline<float>({.5, 5.5, 9, 12, 14, 14, 3}, along);
        const float upright = std::max(1 - smoothstep(0.f, .3f, along), smoothstep(.6f, 1.f, along));
        const Vec2 across = normalize(mix(AcrossEdge(UpperLidEdge, along), Vec2(0, 1), upright));
        const Vec2 p = UpperLidEdge(along) + across * thickness * (v - .2f);
        const float shutY = LowerLidEdge(AlongAt(p.x)).y + thickness * (v - .7f) * .75f;
        return EyePoint{p, std::min(p.y, shutY), 8 + 2 * v, kInk, 1, FlankLead(along)};
    });
}

// The fold above the open eye. It closes up as the lid comes down.
Shape Crease() {
    return EyeLayer(12, 1, [](float t, float v) {
        const float along = mix(.27f, .72f, t), shutY = LowerLidEdge(along).y;
        const Vec2 p = UpperLidEdge(along) + Vec2(0, 17 + 5 * t + 3.2f * Arch(t) * v);
        return EyePoint{p, shutY, 7.5f, Hue(0x7a3030), .3f, FlankLead(along)};
    });
}

// `outer` is 0 for the innermost lash and 1 for the one at the corner.
Shape UpperLash(const LashStyle& style, float outer) {
    const float along = mix(style.from, .87f, outer), size = style.length * mix(.8f, 1.f, outer);
    const Vec2 root = UpperLidEdge(along), out = AcrossEdge(UpperLidEdge, along);
    const Vec2 bend = normalize(out + Vec2(.9, -.3)) * size * .66f;
    const Vec2 tip = bend + normalize(out + Vec2(.15f - .45f * style.curl, .7f + .5f * style.curl)) * size * .58f;
    return EyeLayer(5, 1, [&](float t, float v) {
        const Vec2 direction = normalize(mix(bend, tip - bend, t));
        const Vec2 offset = out * 4.f + 2 * t * (1 - t) * bend + t * t * tip +
                            Vec2(-direction.y, direction.x) * (v - .5f) * style.width * (1 - t);
        // Shut, a lash hangs below the lid by as much as it stood above it.
        const float shutY = std::min(root.y + offset.y, LowerLidEdge(along).y + 2 - offset.y * .8f);
        // Towards the temple a lash curls in and lies closer to the skin, so that it stays on her face as she turns.
        // Its root stands just clear of the lid, and its tip only a little further, so that, turned away, the tips
        // stay behind her brow and cheek.
        Vec2 p = root + offset;
        if (p.x > kLashReach) p.x = kLashReach + (p.x - kLashReach) * .35f;
        const float hug = pow(FaceNormal(p).z, 3.f) * (1 - .7f * smoothstep(140.f, 200.f, p.x));
        return EyePoint{p,
                        shutY,
                        (8 + 4 * t * hug) * (1 - .25f * smoothstep(180.f, 205.f, p.x)),
                        mix(kInk, style.tipColor, smoothstep(.15f, .7f, t)),
                        1,
                        FlankLead(along)};
    });
}

// A wing of ink that carries on from the lash line near the outer corner, up towards the temple, and tapers to a
// point. The corner of the eye stays put in a blink, and so does the wing, all but its root on the lid. Like the lashes
// it keeps short of the temple, so that turned away it stays on her face.
Shape Flick(float reach) {
    const Vec2 root = UpperLidEdge(.9f), tip = UpperLidEdge(1) + Vec2(.6f, .8f) * reach;
    return EyeLayer(6, 1, [&](float t, float v) {
        const float thickness = 13 * (1 - t) + 1.5f;
        Vec2 p = mix(root, tip, t) + Vec2(0, thickness * (v - .25f));
        if (p.x > kLashReach) p.x = kLashReach + (p.x - kLashReach) * .35f;
        const float onLid = 1 - smoothstep(0.f, .4f, t);
        const float shutY = mix(p.y, std::min(p.y, ShutEdgeY(AlongAt(p.x)) + 2), onLid);
        return EyePoint{p, shutY, 8.5f - 3 * smoothstep(.4f, 1.f, t), kInk, 1, FlankLead(AlongAt(p.x)) * onLid};
    });
}

Shape LowerLash(float along, float length) {
    const Vec2 out = -AcrossEdge(LowerLidEdge, along), across{-out.y, out.x};
    const float width = 6 * std::sqrt(length / 14);
    return EyeLayer(2, 1, [&](float t, float v) {
        const Vec2 p = LowerLidEdge(along) + out * length * t + Vec2(5 * t * t * length / 14, 0) +
                       across * (v - .5f) * width * (1 - t);
        return EyePoint{p, p.y, 5, kInk};
    });
}

}  // namespace

Vec2 UpperLidEdge(float along) { return EyeEdge(along, 68); }
Vec2 LowerLidEdge(float along) { return EyeEdge(along, -30); }

Shape EyeShapes() {
    Shape eyes = EyeLayer(18, 3, [](float along, float v) {
        const Vec2 p = mix(LowerLidEdge(along), UpperLidEdge(along), std::sqrt(v));
        return EyePoint{p, p.y, 2.8f, mix(Vec3(1), Hue(0xcfc6e4), smoothstep(.5f, 1.f, v))};
    });
    for (ShapeVertex& vertex : eyes.vertices) {
        const float side = SideOf(vertex.position.x);
        vertex.uv = .5f + (Vec2(vertex.position) - Vec2(side * kPupil.x, kPupil.y)) * Vec2(-1, 1) / 180.f;
        // The corners stay where they are when she glances aside.
        const float follows = smoothstep(.2f, .95f, Arch(AlongAt(abs(vertex.position.x))));
        vertex.weights = Blend(Bone::Head, Sided(Bone::Eye, side), follows);
    }
    return eyes;
}

Shape EyelidShapes() {
    // The strip that carries eyeliner comes down whole, and the skin above it stretches about evenly, so that a
    // pattern on it is drawn out downwards without a band where it smears.
    // Heights are as they lie over the middle of the eye; towards the corners, where the skin above is taller, the
    // rows above the strip spread out over it, so that no long sliver there is lit unlike the skin below.
    const std::vector<Vec3> rows{{0, 1, 7}, {22, 1, 7}, {27, .62f, 6}, {32, .3f, 6}, {36, .1f, 5}, {0, 0, -1.5}};
    constexpr float kTop = 104, kStrip = 22;
    constexpr int kColumns = 14;
    const float middleGap = kTop - kStrip - UpperLidEdge(.5f).y;
    return EyeLayer(kColumns, 5, [&](float u, float v) {
        const Vec3 row = Spline(rows, v);  // height above the edge, share of the drop, lift
        const float along = Clamp01((u * kColumns - 1) / (kColumns - 2));
        const Vec2 edge = UpperLidEdge(along);
        const float above = row.x <= kStrip ? row.x : kStrip + (row.x - kStrip) * (kTop - kStrip - edge.y) / middleGap;
        const Vec2 p{edge.x, v < 1 ? edge.y + above : kTop};
        // The top row and the outermost columns slope down into the skin.
        if (u == 0 || u == 1) return EyePoint{p + Vec2(u == 0 ? -12 : 36, 0), p.y, -1.5f};
        return EyePoint{p, p.y - (edge.y - ShutEdgeY(along)) * row.y, row.z, Vec3(1), 1, FlankLead(along) * row.y};
    });
}

Shape LashShapes(const LashStyle& style) {
    Shape lashes = EyeLayer(14, 1, [](float t, float v) {
        const float along = mix(.1f, 1.f, t);
        const Vec2 p = LowerLidEdge(along) - AcrossEdge(LowerLidEdge, along) * (v * (1 + 3 * t) - .8f);
        return EyePoint{p, p.y, 4.6f, mix(Hue(0x9a5550), kInk, t * t)};
    });
    for (int i = 0; i < style.lowerCount; ++i) lashes += LowerLash(.8f - .095f * i, style.lowerLength);
    lashes += Crease();
    lashes += LashLine(style.line);
    if (style.flick > 0) lashes += Flick(style.flick);
    for (int i = 0; i < style.count; ++i) lashes += UpperLash(style, style.count > 1 ? i / (style.count - 1.f) : 1);
    return lashes;
}

}  // namespace lark::bake
