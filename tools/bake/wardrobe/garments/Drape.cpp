/*
 * Lays closed loops of points on the skin of the neck and turns them into flat bands. A single
 * patch of the body's skin, built on first use and shared from then on, tells how far a point is
 * from the surface and which way is out there. A chain is first dropped onto that patch, then
 * spaced evenly, smoothed and pushed back out by turns, and last made symmetrical. The band asks
 * the same patch which way is up at each point, while the measure of bends looks at the loop
 * alone.
 */
#include "bake/wardrobe/garments/Drape.h"

#include "bake/doll/figure/Body.h"

namespace lark::bake {
namespace {

struct OnTriangle {
    Vec3 point;
    Vec3 weights;  // barycentric
};

// The nearest point of triangle abc to p.
OnTriangle NearestOn(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    // The signs of these dot products tell which part of the triangle p lies over. Corners and
    // edges return early, and what is left lies over the inside.
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = dot(ab, ap), d2 = dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return {a, {1, 0, 0}};
    const Vec3 bp = p - b;
    const float d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return {b, {0, 1, 0}};
    // Not positive when p lies on or beyond the side ab; vb and va do the same for ac and bc.
    // Since d1 - d3 is the squared length of ab, t is the share of ab at which the nearest point
    // lies.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        const float t = d1 / (d1 - d3);
        return {a + t * ab, {1 - t, t, 0}};
    }
    const Vec3 cp = p - c;
    const float d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return {c, {0, 0, 1}};
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        const float t = d2 / (d2 - d6);
        return {a + t * ac, {1 - t, 0, t}};
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
        const float t = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return {b + t * (c - b), {0, 1 - t, t}};
    }
    // With a at the origin, b = (1, 0, 0), c = (0, 1, 0) and p = (.25, .25, 1), va is .5 and vb
    // and vc are .25, so the weights are .5, .25, .25 and the point is (.25, .25, 0).
    const float scale = 1 / (va + vb + vc), v = vb * scale, w = vc * scale;
    return {a + ab * v + ac * w, {1 - v - w, v, w}};
}

// Each point halfway to the middle of its neighbours.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& loop) {
    const size_t count = loop.size();
    std::vector<Vec3> smooth(count);
    for (size_t i = 0; i < count; ++i)
        smooth[i] = mix(loop[i], (loop[(i + count - 1) % count] + loop[(i + 1) % count]) * .5f, .5f);
    return smooth;
}

// As many points, evenly spaced along the same closed loop and starting where it starts.
std::vector<Vec3> Evenly(const std::vector<Vec3>& loop) {
    const size_t count = loop.size();
    // The length walked up to each point, with one entry more than there are points: the last is
    // the whole way round.
    std::vector<float> at{0};
    for (size_t i = 0; i < count; ++i) at.push_back(at.back() + distance(loop[i], loop[(i + 1) % count]));
    std::vector<Vec3> even;
    for (size_t i = 0, j = 0; i < count; ++i) {
        // Always short of the whole length, so j stops at the last side at the latest, and it
        // never has to go back. On a rectangle of 1 by 3 the second of four points wants 2 of 8,
        // which is a third of the way along the second side.
        const float want = at.back() * i / count;
        while (at[j + 1] < want) ++j;
        // The floor keeps two points in the same place from dividing by zero.
        even.push_back(mix(loop[j], loop[(j + 1) % count], (want - at[j]) / std::max(at[j + 1] - at[j], 1e-9f)));
    }
    return even;
}

}  // namespace

NeckSkin::NeckSkin() {
    const Shape body = BodyShape();
    mSkin = body.Keeping([&](glm::uvec3 triangle) {
        for (int i : {0, 1, 2}) {
            const Vec3 p = body.vertices[triangle[i]].position;
            // One corner within the bounds is enough, so triangles that straddle them stay whole.
            // Depth is not tested, so front and back are both kept.
            if (p.y > .42f && p.y < .53f && abs(p.x) < .055f) return true;
        }
        return false;
    });
}

const NeckSkin& NeckSkin::Get() {
    static const NeckSkin skin;
    return skin;
}

NeckSkin::Nearest NeckSkin::NearestTo(Vec3 p) const {
    // Stands as the answer only if the patch holds no triangle.
    Nearest nearest{p, kUp, 1e9f};
    float squared = 1e9f;
    for (glm::uvec3 triangle : mSkin.triangles) {
        const ShapeVertex &a = mSkin.vertices[triangle.x], &b = mSkin.vertices[triangle.y],
                          &c = mSkin.vertices[triangle.z];
        const OnTriangle on = NearestOn(p, a.position, b.position, c.position);
        const Vec3 away = p - on.point;
        if (const float d = dot(away, away); d < squared) {
            squared = d;
            nearest.point = on.point;
            // Blended from the corners rather than taken from the flat triangle, so the direction
            // turns gradually across the skin.
            nearest.out = normalize(a.normal * on.weights.x + b.normal * on.weights.y + c.normal * on.weights.z);
        }
    }
    nearest.distance = std::sqrt(squared) * (dot(p - nearest.point, nearest.out) < 0 ? -1 : 1);
    return nearest;
}

std::vector<Vec3> LaidOnHer(std::vector<Vec3> chain, const std::function<float(Vec3)>& standOff) {
    constexpr int kEasing = 8, kFlattening = 4;
    constexpr float kNeckZ = -.004f;
    const NeckSkin& skin = NeckSkin::Get();
    const int links = int(chain.size());
    // Each link moves only straight out from her neck, so that seen from ahead the chain keeps its curve.
    const auto raised = [&](Vec3 p, bool onlyWhereSunk) {
        // Level, and away from an upright axis through the neck, so a link's height never changes
        // here.
        const Vec3 out = normalize(Vec3(p.x, 0, p.z - kNeckZ));
        const float rest = standOff(p);
        // Holds when the link, moved by t, is at least `rest` off the skin. The search below takes
        // this to fail further in and to hold further out.
        const auto clear = [&](float t) { return skin.NearestTo(p + out * t).distance >= rest; };
        if (onlyWhereSunk && clear(0)) return p;
        float inside = -.003f, outside = .003f;
        while (clear(inside) && inside > -.02f) inside -= .003f;
        while (!clear(outside) && outside < .03f) outside += .003f;
        // Twelve halvings narrow a bracket of .006 to about .0000015. The outer end is returned
        // because that is the one found clear.
        for (int step = 0; step < 12; ++step)
            (clear((inside + outside) / 2) ? outside : inside) = (inside + outside) / 2;
        return p + out * outside;
    };
    // At first links are drawn in as well as pushed out, so that the whole chain starts at its
    // stand-off.
    for (Vec3& p : chain) p = raised(p, false);
    // Smoothing weighs both neighbours alike, which would drag links along the chain if their
    // spacing were uneven.
    chain = Evenly(chain);
    // Smoothed a little and kept out of her by turns, it bridges the hollow where her neck meets her shoulders and the
    // edge of her shoulders instead of following them.
    for (int pass = 0; pass < kEasing; ++pass) {
        chain = Smoothed(chain);
        for (Vec3& p : chain) p = raised(p, true);
    }
    // Last, it is smoothed over the flats of her skin, which are finer than a link.
    for (int pass = 0; pass < kFlattening; ++pass) chain = Smoothed(chain);
    for (int i = 0; i <= links / 2; ++i) {
        // Of 24 links, 5 pairs with 19, while 0 and 12 pair with themselves and so land on the
        // middle plane.
        const int mirror = (links - i) % links;
        const Vec3 middle = (chain[i] + Sided(chain[mirror], -1)) * .5f;
        chain[i] = middle, chain[mirror] = Sided(middle, -1);
    }
    return chain;
}

Shape LaidBand(const std::vector<Vec3>& loop, float width, Vec3 color, float links) {
    const NeckSkin& skin = NeckSkin::Get();
    const int count = int(loop.size());
    Shape band;
    float along = 0;
    // The first point comes again at the end with its own v, or the last quad would run the
    // texture backwards over its whole length.
    for (int i = 0; i <= count; ++i) {
        const Vec3 p = loop[i % count], ahead = loop[(i + 1) % count], behind = loop[(i + count - 1) % count];
        const Vec3 out = skin.NearestTo(p).out, tangent = normalize(ahead - behind);
        // `up` is the skin's normal made square to the band's run, so the band lies flat without
        // twisting along its length.
        const Vec3 across = normalize(cross(out, tangent)), up = normalize(cross(tangent, across));
        if (i > 0) along += distance(p, loop[i - 1]);
        for (float side : kSides)
            band.Add({.position = p + across * (side * width / 2),
                      .uv = {side * .5f + .5f, along},
                      .color = {color, 1},
                      .normal = normalize(up + across * (side * .5f)),
                      .flow = tangent});
    }
    // Only now is the full length known. A whole number of links lets a repeating texture meet
    // itself where the loop closes.
    for (ShapeVertex& vertex : band.vertices) vertex.uv.y *= links / along;
    for (int i = 0; i < count; ++i) band.AddQuad(2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
    band.FaceOutward();
    return band;
}

float SharpestBend(const std::vector<Vec3>& loop) {
    float sharpest = 0;
    const size_t count = loop.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec3 in = loop[i] - loop[(i + count - 1) % count], out = loop[(i + 1) % count] - loop[i];
        // Rounding can take this just past 1, where acos has no value, hence the clamp below. An
        // even loop of 24 points bends by 15 degrees at each.
        const float cosine = dot(in, out) / std::max(length(in) * length(out), 1e-12f);
        sharpest = std::max(sharpest, glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f))));
    }
    return sharpest;
}

}  // namespace lark::bake
