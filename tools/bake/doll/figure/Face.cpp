#include "bake/doll/figure/Face.h"

#include <optional>

#include "bake/doll/figure/Eyes.h"
#include "bake/doll/figure/HeadForm.h"

namespace lark::bake {
namespace {

constexpr float kLipLineY = -152, kMouthHalfWidth = 52;

// Two corners of the face's own texture: bare skin for the ears, and white for the inside of the mouth.
const Vec2 kPlainUv{.02f, .98f}, kWhiteUv{.02f, .02f};

// How far the smile rises towards its corners.
float SmileRise(float x) { return 19 * pow(std::min(abs(x), 66.f) / 58, 2.f); }

float MouthOpening(float x, float halfWidth) { return pow(Clamp01(1 - pow(abs(x) / halfWidth, 2.6f)), .55f); }

Weights WithSmile(const Weights& weights, Vec3 p) {
    const float x = abs(p.x);
    const float nearCorner = (x < 58 ? pow(x / 58, 2.f) : 1 - smoothstep(66.f, 130.f, x)) *
                             (1 - smoothstep(14.f, 70.f, abs(p.y - kLipLineY - SmileRise(x))));
    return Blend(weights, Rigid(Sided(Bone::MouthCorner, SideOf(p.x))), p.z > 100 ? nearCorner : 0);
}

// How much of the skin's movement at a point the brow carries.
float BrowShare(Vec3 p) {
    const float x = abs(p.x);
    const float nearBrow = smoothstep(40.f, 112.f, p.y) * (1 - smoothstep(150.f, 230.f, p.y)) *
                           smoothstep(0.f, 70.f, x) * (1 - smoothstep(190.f, 250.f, x));
    return p.z > 100 ? nearBrow : 0;
}

Weights WithBrow(const Weights& weights, Vec3 p) {
    return Blend(weights, Rigid(Sided(Bone::Brow, SideOf(p.x))), BrowShare(p));
}

// The upper rows of a lid rest on the skin below the brow, so they follow the brow as that skin does, and a blink
// still draws them down by as much. Left behind, they folded under the lowered brow of a cross face and showed there
// as a pale band. Their share of the arch, tiny so high up, goes to the lid's slide.
Weights LidWithBrow(const Weights& weights, Vec3 p) {
    const float share = BrowShare(p);
    if (share <= 0 || weights.bones[3] != Sided(Bone::LidArch, SideOf(p.x)) || weights.shares[3] > .05f) return weights;
    Weights moved = weights;
    moved.shares[1] += weights.shares[3] / 2;
    moved.shares[2] += weights.shares[3] / 2;
    moved.bones[3] = Sided(Bone::Brow, SideOf(p.x));
    moved.shares[3] = weights.shares[0] * share;
    moved.shares[0] = weights.shares[0] * (1 - share);
    return moved;
}

// Rows and columns crowd round the nose, the mouth and the jaw line, where rows close under the chin keep her jaw
// round against the room when she turns three quarters; the back is under hair. Two rows run along the smile, one on
// either lip, so that the mouth parts cleanly.
Shape Skull() {
    const std::vector<float> heights{kChinY,
                                     -246.5,
                                     -242,
                                     -238.5,
                                     -234,
                                     -228.5,
                                     -222,
                                     -207,
                                     -191,
                                     -176,
                                     -164,
                                     kLipLineY - .8f,
                                     kLipLineY + .8f,
                                     -138,
                                     -121,
                                     -104,
                                     -92,
                                     -82,
                                     -71,
                                     -58,
                                     -42,
                                     -20,
                                     6,
                                     34,
                                     64,
                                     92,
                                     120,
                                     155,
                                     205,
                                     265,
                                     kCrownY};
    // Behind the jaw, where the line of it runs seen from below, the same rows lie evenly from the chin up to below
    // the ears; crowded under the chin there too, they left steps far apart along that line.
    std::vector<float> behindJaw{kChinY, -240, -231, -222, -213, -204, -195, -186, -177,
                                 -168,   -159, -150, -141, -132, -122, -111, -99};
    behindJaw.insert(behindJaw.end(), heights.begin() + int(behindJaw.size()), heights.end());
    const std::vector<float> angles{0, 2.6, 5.3, 8, 11, 14, 17.5, 22, 27, 33, 39, 46, 53, 60, 68, 76, 84, 94, 120, 180};
    return Surface(2 * (int(angles.size()) - 1), int(heights.size()) - 1, [&](float u, float v) {
        const float angle = radians(Spline(angles, abs(2 * u - 1))), side = u < .5f ? -1 : 1;
        float y = mix(Spline(heights, v), Spline(behindJaw, v), smoothstep(radians(94.f), radians(120.f), angle));
        const float x = SliceOfHead(y).halfWidth * sin(angle);
        const float nearMouth = (1 - smoothstep(10.f, 70.f, abs(y - kLipLineY))) * (1 - smoothstep(66.f, 150.f, x));
        if (cos(angle) > 0) y += SmileRise(x) * nearMouth;
        const HeadSlice slice = SliceOfHead(y);
        const Vec2 p{side * mix(slice.halfWidth * sin(angle), x, nearMouth), y};
        if (cos(angle) > 0) return ShapeVertex{OnFace(p), FaceUv(p)};
        const Vec2 margin{side * mix(slice.halfWidth, 325.f, Clamp01(-4 * cos(angle))), y};  // keeps paint off the back
        return ShapeVertex{{p, mix(slice.middle, slice.back, -cos(angle))}, FaceUv(margin)};
    });
}

Shape Ear() {
    const std::vector<Vec2> profile{{0, 2}, {.5, 5}, {.76, 16}, {1, 6}, {.7, -20}};  // radius, height
    const Shape ear = Surface(18, 4, [&](float u, float v) {
        const Vec2 p = Spline(profile, v);
        const Vec3 color = mix(Vec3(1, .8, .78), Vec3(1), smoothstep(.1f, .55f, v));
        return ShapeVertex{
            {40 * p.x * cos(kTurn * u), 54 * p.x * sin(kTurn * u), p.y}, kPlainUv, {color, Clamp01(.6f + v)}};
    });
    return ear.Moved(Place({279, -34, 8}, {.8, -.1, .75}, 1, -14));
}

// The inside of the mouth, folded flat into the smile until the jaw draws it open: dark under the upper lip, with a
// soft tongue below. It shows no teeth: a white band a pixel or two tall, as a mouth half open is seen whole-head,
// broke up into a row of points like fangs.
Shape MouthInside() {
    const Vec3 deep = Hue(0x5c1a36), dark = Hue(0x7e2644), tongue = Hue(0xe86a84);
    const std::vector<Vec4> rows{{deep, 0}, {deep, .3f}, {dark, .55f}, {dark, .7f}, {tongue, .88f}, {tongue, 1}};
    Shape mouth = Surface(14, 5, [](float u, float v) { return ShapeVertex{{u, -v, 0}}; });
    if (mouth.AreaOf(mouth.triangles[0]).z < 0) mouth.Flip();
    for (ShapeVertex& vertex : mouth.vertices) {
        const Vec4 row = Spline(rows, -vertex.position.y);  // colour, share of the opening
        const float x = -kMouthHalfWidth * cos(kPi * vertex.position.x);
        const Vec3 p = OnFace({x, kLipLineY + SmileRise(x)}, 3.5f);
        const Weights weights = Blend(Bone::Head, Bone::Jaw, row.w * MouthOpening(x, kMouthHalfWidth));
        vertex = {p, kWhiteUv, {Vec3(row), 1}, WithSmile(weights, p), kForward};
    }
    return mouth;
}

// How far a blink draws the vertex down, in face units.
float DropOf(const ShapeVertex& vertex) {
    float share = 0;
    for (int i = 0; i < 4; ++i)
        for (float side : kSides)
            if (vertex.weights.bones[i] == Sided(Bone::LidOut, side) ||
                vertex.weights.bones[i] == Sided(Bone::LidIn, side))
                share += vertex.weights.shares[i];
    return share * kLidDrop / kFaceUnit;
}

// The normal with which the skin is drawn at a point of its front, as it is interpolated across its triangles.
std::optional<Vec3> SkinNormalAt(const Shape& skin, Vec2 p) {
    for (glm::uvec3 triangle : skin.triangles) {
        const ShapeVertex &a = skin.vertices[triangle.x], &b = skin.vertices[triangle.y],
                          &c = skin.vertices[triangle.z];
        if (a.normal.z < .3f) continue;
        const Vec2 ab = Vec2(b.position - a.position), ac = Vec2(c.position - a.position), ap = p - Vec2(a.position);
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (abs(area) < 1e-6f) continue;
        const float v = (ap.x * ac.y - ap.y * ac.x) / area, w = (ab.x * ap.y - ab.y * ap.x) / area;
        if (v >= 0 && w >= 0 && v + w <= 1) return normalize(a.normal * (1 - v - w) + b.normal * v + c.normal * w);
    }
    return std::nullopt;
}

}  // namespace

Weights SkinWeights(Vec3 p) {
    const float belowLips = kLipLineY + SmileRise(p.x) - p.y;
    const float jaw =
        MouthOpening(p.x, kMouthHalfWidth + belowLips * .7f) * mix(1.f, .3f, smoothstep(0.f, 72.f, belowLips));
    return WithBrow(WithSmile(Blend(Bone::Head, Bone::Jaw, belowLips > 0 && p.z > 60 ? jaw : 0), p), p);
}

Shape FaceShape() {
    Shape face = Skull();
    // Across the front and round the temples and jaw, the skin is lit as its own smooth form is, not as its rows are.
    for (ShapeVertex& vertex : face.vertices) {
        const float frontal = smoothstep(.15f, .4f, vertex.normal.z);
        if (frontal > 0) vertex.normal = normalize(mix(vertex.normal, FaceNormal(vertex.position), frontal));
        vertex.weights = SkinWeights(vertex.position);
    }
    // Shut, a lid lies over the skin below it and is lit as that skin is drawn there. Lit as the skin where it lies
    // open, it left a paler patch round each shut eye.
    Shape lids = EyelidShapes();
    for (ShapeVertex& vertex : lids.vertices) {
        const Vec2 shut = Vec2(vertex.position) - Vec2(0, DropOf(vertex));
        vertex.normal = SkinNormalAt(face, shut).value_or(vertex.normal);
        vertex.weights = vertex.weights.shares[0] > .999f ? WithBrow(vertex.weights, vertex.position)
                                                          : LidWithBrow(vertex.weights, vertex.position);
    }
    face += lids;
    face += Ear().OnBothSides();
    return face += MouthInside();
}

const char* NameOfMorph(int morph) {
    constexpr const char* kNames[FaceMorph::kCount] = {
        "faceBig",   "faceLittle", "eyesUp",    "eyesDown",    "eyesWide", "eyesNarrow",
        "noseDown",  "noseUp",     "noseWide",  "noseNarrow",  "noseHigh", "noseLow",
        "lipsThick", "lipsThin",   "mouthWide", "mouthNarrow", "chinLong", "chinShort"};
    return kNames[morph];
}

// How far a big face spreads its cheeks and jaw sideways, as a share of the distance from the middle. Near the line
// of her face it spreads less and less, so that even at full strength her cheeks stay within the locks that hang
// beside them and short of her ears; spread alike all the way out, they swelled past both into a moon. A little
// face narrows alike all the way out.
float CheekSpread(float sign, float x) {
    constexpr float kOutline = 262;
    return sign > 0 ? .22f * (1 - smoothstep(kOutline - 75, kOutline, x)) : .2f;
}

// How much of a longer or shorter chin a height of the face takes: all of it at the chin, none above the nose.
float ChinShare(float y) { return pow(Clamp01((-90 - y) / 158), 2.f); }

// Only the eye morphs may move the area round the eyes, for the eyes and lashes carry no others.
Vec3 MorphOffset(int morph, Vec3 p) {
    const float front = smoothstep(20.f, 130.f, p.z), sign = morph % 2 ? -1 : 1;
    const Vec2 q{abs(p.x), p.y};
    const auto plateau = [&](Vec2 centre, Vec2 size, float fade) {
        return 1 - smoothstep(1.f, fade, length((q - centre) / size));
    };
    const auto slide = [&](Vec2 by) { return front * Vec3(by, FaceDepth(Vec2(p) + by) - FaceDepth(p)); };
    const float eye = front * plateau({130, 42}, {92, 104}, 1.7f) * smoothstep(0.f, 48.f, q.x);
    const float belowEyes = 1 - smoothstep(-75.f, -42.f, p.y);
    const float nose = front * Bump(q, {0, -72}, {44, 36}) * std::max(belowEyes, 1 - smoothstep(25.f, 52.f, q.x));
    const float mouth = plateau({0, -152}, {72, 30}, 2.1f);
    const float cheek = (1 - smoothstep(-190.f, 90.f, p.y)) * std::max(belowEyes, smoothstep(205.f, 260.f, q.x));
    switch (morph & ~1) {
        // The locks beside her cheeks leave little room to spread, so a big face is also a little longer below the
        // eyes and a little face shorter: spread alone, the two ends of the slider looked alike.
        case FaceMorph::FaceBig:
            return {sign * p.x * CheekSpread(sign, abs(p.x)) * cheek, -sign * (sign > 0 ? 30 : 14) * ChinShare(p.y), 0};
        // Each eye keeps its height and its depth, or the shut lid would stop short of the lower lid or sink behind
        // the iris; wide eyes are also a little wider, and narrow ones narrower.
        case FaceMorph::EyesUp: return sign * eye * Vec3(0, 40, 0);
        // Wider or narrower, the eyes slide round her head, not straight across it, so that the skin beyond their
        // outer corners stays on her face and a mask laid over it need not stand off to clear it.
        case FaceMorph::EyesWide: {
            const Vec2 by{sign * eye * SideOf(p.x) * (9 + (q.x - kEyeX) * .2f), 0};
            return {by, FaceDepth(Vec2(p) + by) - FaceDepth(p) - 4 * sign * eye};
        }
        case FaceMorph::NoseDown: return {0, -sign * 22 * nose, 0};
        // Narrowed as far as it is widened, the button of her nose would all but vanish.
        case FaceMorph::NoseWide: return {sign * p.x * (sign > 0 ? .9f : .5f) * nose, 0, 0};
        case FaceMorph::NoseHigh: return sign * nose * Vec3(p.x * .14f, (p.y + 76) * .4f, 20);
        case FaceMorph::LipsThick: return slide({0, sign * (p.y - kLipLineY - SmileRise(p.x)) * .3f * mouth});
        case FaceMorph::MouthWide: return slide({sign * p.x * (sign > 0 ? .38f : .36f) * mouth, 0});
        default: return {0, -sign * (sign > 0 ? 36 : 32) * ChinShare(p.y), 0};
    }
}

}  // namespace lark::bake
