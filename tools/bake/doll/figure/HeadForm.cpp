#include "bake/doll/figure/HeadForm.h"

namespace lark::bake {
namespace {

constexpr float kWidestY = 50;

// How square a slice is. Across the eyes it is squarer, so that the temples and cheekbones stand beyond the outer
// corners and hide the far eye when she turns; above and below it rounds off again. Level with the eyes it is squarer
// still, so that the skin under her far eye faces the camera nearly as much as under the near one and, turned half
// away, that eye shows whole and only a little narrower; round as the cheeks, it showed barely half as wide. The
// extra squareness fades out above the cheeks, where it drew a notch into her jaw's line at three quarters. Below the
// eyes the slices round off soon, so that turned half away her far cheek tucks in under its eye towards her chin;
// square down to the mouth, it swelled far past that eye and her face read as a ball.
float FlatnessAt(float y) {
    const float band = smoothstep(-200.f, -75.f, y) * (1 - smoothstep(110.f, 220.f, y));
    const float eyes = smoothstep(-150.f, -30.f, y) * (1 - smoothstep(100.f, 200.f, y));
    return mix(2.35f, 3.5f, band) + .5f * eyes;
}

// The height of the eyes, from below the lower lids to above the open upper lids, and a little beyond. The hollows
// round the eyes keep one depth all the way down it, for a lid's light does not change as it comes down: where the
// skin under its path tilted another way, a half-shut lid showed a fold against the skin round it. Above and below it
// they fade out slowly, into the brows and cheeks; a quicker fade drew a fold from each eye up to its brow, and below
// the outer corner a ridge against the temple.
float AcrossTheLids(float y) { return smoothstep(-140.f, -45.f, y) * (1 - smoothstep(85.f, 190.f, y)); }

// Roughly where a shut lid's edge lies at a distance from the middle of the face: along the lower lid, rising to the
// outer corner and level beyond it.
float ShutLineAt(float x) {
    const float t = Clamp01((x - kEyeX + 66) / 140);
    return -15 + 12 * t - 64 * std::sqrt(t * (1 - t));
}

// How far the eyes bend back round the head towards their outer corners, so that from the side she shows a small
// almond of each, not a line edge-on. It bends only the outer half of the eye, and not far: bent back further, and
// from the middle of the eye, the far eye lay on skin that faced away from the camera when she turned half away, and
// looked squeezed against the line of her face. It fades gently into the temples, which still hide the far eye as she
// turns; a steeper rise there, or one that began right at the corners, drew a dent down beside the near eye. It keeps
// its depth all the way down a lid's path, and below the line where the lid shuts it fades out, sooner than the
// hollows do: reaching on down to the cheek, it cut a notch into her far outline below the eye when she turned, and
// the cheek bulged out under it. The fade is long enough to meet the rounder cheek below without a ridge under the
// outer corner.
float EyeCurve(Vec2 p) {
    const float shut = ShutLineAt(p.x);
    const float band = smoothstep(shut - 105, shut - 8, p.y) * (1 - smoothstep(85.f, 190.f, p.y));
    return 10 * smoothstep(125.f, 212.f, p.x) * (1 - smoothstep(225.f, 288.f, p.x)) * band;
}

// The hollows that set the eyes in. They deepen steadily from the bridge of her nose out to the eyes and stay deep
// across them, rounding back up into the temples only beyond the outer corners. Shallowest in the middle of each eye
// and rising again towards its inner corner, they left a rim beside the nose that turned away from the camera and
// back towards it, and the light drew a crease from her far brow down beside her nose as she turned. They are deep
// enough that from the side her eye sits well back from the line of her nose, not on it like a sticker; the eyes bend
// back round the head less, so that turned half away the far eye still shows nearly as wide. Across the middle of her
// face the two sides meet level, rounded over a little way either side of it: meeting at an angle, they folded a
// crease down between her eyes, and her turned face showed a hard line from the far brow down to her nose.
float Hollows(Vec2 p) {
    constexpr float kRound = 24;
    const float across = std::sqrt(p.x * p.x + kRound * kRound) - kRound;
    const float deep = smoothstep(-30 - kRound, 150 - kRound, across);
    return 24 * deep * (1 - smoothstep(150.f, 290.f, p.x)) * AcrossTheLids(p.y) + EyeCurve(p);
}

float Rounded(float t, float p, float q) { return pow(1 - pow(Clamp01(t), p), q); }

// The temples stand far enough out to leave a band of skin beyond the far eye at three quarters, and the hollows
// are shallow enough that, turned further, the skin beside the far eye never lies edge-on: where it did, a line ran
// from that eye up to its brow.
float Relief(Vec2 p) {
    p.x = abs(p.x);
    const float nose = 1 - pow(1 - Bump(p, {0, -71}, {27, p.y > -71 ? 30 : 22}), 2.2f);  // a round button, not a point
    return 44 * nose + 13 * Bump(p, {0, -36}, {28, 50})                                  // its bridge
           + 12 * Bump(p, {0, 28}, {56, 64})       // between the eyes, low and broad, hiding the far eye in profile
           + 7 * Bump(p, {75, 100}, {115, 38})     // a soft brow, which shades the eye from the side
           + 9 * Bump(p, {0, 106}, {120, 40})      // and rounds over the root of her nose in profile
           + 16 * Bump(p, {145, -105}, {80, 65})   // cheeks
           + 12 * Bump(p, {0, -152}, {64, 30})     // lips
           + 15 * Bump(p, {0, -160}, {56, 60})     // and the round of her mouth, on which they turn with her
           + 10 * Bump(p, {0, -210}, {52, 24})     // chin
           + 6 * Bump(p, {0, 160}, {170, 90})      // forehead
           - Hollows(p)                            // that set the eyes in
           + 65 * Bump(p, {288, -26}, {65, 164});  // temples and cheekbones, one broad curve down the side
}

bool InsideHead(Vec3 p) {
    if (p.y <= kChinY || p.y >= kCrownY) return false;
    const HeadSlice slice = SliceOfHead(p.y);
    if (abs(p.x) >= slice.halfWidth) return false;
    if (p.z > slice.middle) return p.z < FaceDepth(p);
    return length(Vec2(p.x / slice.halfWidth, (p.z - slice.middle) / (slice.back - slice.middle))) < 1;
}

}  // namespace

HeadSlice SliceOfHead(float y) {
    if (y > kWidestY) {
        const float size = Rounded((y - kWidestY) / (kCrownY - kWidestY), 2.2f, .5f);
        return {284 * size, 268 * size, 0, -315 * size};
    }
    const float t = Clamp01((kWidestY - y) / (kWidestY - kChinY)), chinZ = 162;
    // Towards the chin the back of each slice comes forward sooner, so that the skin under her jaw rises steeply to
    // her neck; sloping back gently, it showed from below as a flat floor under her face when she lifted her chin.
    const float back = mix(Rounded(t, 2.4f, .55f), Rounded(t, 2.f, .55f), smoothstep(.55f, .85f, t));
    return {284 * Rounded(t, 2.6f, .56f), mix(chinZ, 268.f, Rounded(t, 3.6f, .48f)), chinZ * pow(t, 3.5f),
            mix(chinZ, -315.f, back)};
}

float FaceDepth(Vec2 p) {
    const HeadSlice slice = SliceOfHead(p.y);
    const float flatness = FlatnessAt(p.y);
    const float forward = Rounded(abs(p.x) / std::max(slice.halfWidth, 1e-3f), flatness, 1 / flatness);
    return mix(slice.middle, slice.front, forward) +
           Relief(p) * smoothstep(0.f, .6f, forward) * Clamp01(slice.halfWidth / 90);
}

Vec3 FaceNormal(Vec2 p) {
    const Vec2 dx{4, 0}, dy{0, 4};
    return normalize(Vec3(FaceDepth(p - dx) - FaceDepth(p + dx), FaceDepth(p - dy) - FaceDepth(p + dy), 8));
}

Vec2 FaceUv(Vec2 p) { return Vec2(566 - p.x / .72f, 545 + p.y / .87f) / 1024.f; }

Vec3 ScalpTowards(Vec3 direction, float lift) {
    direction = normalize(direction);
    float inside = 0, outside = 500;
    for (int i = 0; i < 18; ++i) {
        const float middle = (inside + outside) / 2;
        (InsideHead(kScalpCentre + direction * middle) ? inside : outside) = middle;
    }
    return kScalpCentre + direction * (inside + lift);
}

Vec3 Scalp(float around, float up, float lift) {
    const float a = radians(around), u = radians(up);
    return ScalpTowards({sin(a) * cos(u), sin(u), cos(a) * cos(u)}, lift);
}

}  // namespace lark::bake
