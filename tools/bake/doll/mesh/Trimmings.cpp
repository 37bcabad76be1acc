/*
 * Shapes ornaments from formulas for their outlines, sampled by the grid, lathe and cushion
 * builders. Shadows and tints are baked into the vertex colours along the way. Parts that repeat
 * are modelled once, then mirrored or turned and joined.
 */
#include "bake/doll/mesh/Trimmings.h"

namespace lark::bake {

Shape Bow(Vec3 color, float tailLength, float detail, int around) {
    const std::vector<Vec2> outline{{0, .1}, {.3, .33}, {.62, .54}, {.86, .57}, {1.01, .4}, {1.04, 0}};  // half heights
    Shape half = Surface(around, int(6 * detail), [&](float u, float v) {
        const Vec2 edge = Spline(outline, v);
        // The crease is deepest at mid-height near the knot, where it thins the loop from .5 to
        // .08 of its half height and takes the baked light down to .2.
        const float up = sin(kTurn * u), crease = Bump({up, v}, {0, .2}, {.45, .25});
        const Vec3 p{edge.x, edge.y * up + .16f * edge.x, edge.y * cos(kTurn * u) * (.5f - .42f * crease)};
        return ShapeVertex{p, {}, {color * mix(Vec3(1), color * .92f, crease * .8f), 1 - .8f * crease}};
    });
    if (tailLength > 0)
        half += Surface(2, 3, [&](float u, float v) {
            // Two columns put one at exactly u = .5; it stops at .8 of the length and cuts the
            // notch in the tail's end.
            const float notch = u == .5f ? .8f : 1, width = mix(.16f, .46f, v);
            const Vec3 p{.5f * pow(v * notch, .8f) + (u - .5f) * width, -tailLength * v * notch + (u - .5f) * .15f,
                         .5f * v * tailLength + .08f * Arch(u)};
            return ShapeVertex{p, {}, {color, .3f + .7f * v}};
        });
    Shape bow = half.OnBothSides();
    // The stretch acts first, so the knot's shift stays .1 and its front reaches z = .3.
    return bow += Ball(color, int(8 * detail), 4).Moved(Shift(kForward * .1f) * Stretch({.22, .26, .2}));
}

Shape Blossom(Vec3 color, Vec3 heart, float detail) {
    const Shape petal = Surface(int(14 * detail), 1, [&](float u, float v) {
        const float across = sin(kTurn * u), along = cos(kTurn * u);
        const Vec2 p = Vec2(0, .56) + v * Vec2(across * (.34f + .05f * along), .44f * along);
        const Vec3 shade = mix(color * Hue(0xffa8c0), color, smoothstep(.1f, .55f, p.y));
        // The petal leans sideways, from about .03 at one edge to -.03 at the other, so where
        // neighbours overlap a raised edge meets a lowered one.
        return ShapeVertex{{p, .1f * (1 - v) + .1f * p.x}, {}, {shade, 1}};
    });
    Shape blossom = Lathe({{0, .32}, {.19, .27}, {.27, .1}}, heart, int(10 * detail));
    for (int i = 0; i < 5; ++i) blossom += petal.Moved(Turn(72.f * i, kForward));
    return blossom;
}

Shape PuffyStar(Vec3 color) {
    const auto rim = [](float u) {
        // Is 1 at the five tips and 0 midway between. The 20 columns give 1, .5, 0, .5 in turn, so
        // tips and notches both fall on vertices; another count should be a multiple of 10.
        const float tip = abs(glm::fract(u * 5) * 2 - 1);
        return Vec2(sin(kTurn * u), cos(kTurn * u)) * mix(.54f, 1.f, pow(tip, 1.3f));
    };
    return Cushion(rim, .3f, color, 20, 2);
}

Shape PuffyHeart(Vec3 color, float detail) {
    const auto rim = [](float u) {
        const float a = kTurn * u;
        // Dividing by 16 makes the half width 1; the cleft lies at y = .44 and the tip at -.94.
        return Vec2(16 * pow(sin(a), 3.f), 13 * cos(a) - 5 * cos(2 * a) - 2 * cos(3 * a) - cos(4 * a) + 2) / 16.f;
    };
    // Inside the rim its cleft and tip are rounded off, so that it swells as one cushion and shows no ridge from the
    // cleft down to the tip.
    const auto rounded = [&](float u) {
        Vec2 sum(0);
        for (int i = -3; i <= 3; ++i) sum += rim(u + i * .025f);
        return sum / 7.f;
    };
    return Surface(24, detail > 1.2f ? 6 : 4, [&](float u, float v) {
        const float out = v < 1 ? Arch(v) : 0;
        // The sixth power keeps the sharp rim to the edge: at v = .25, `out` is .71 and the rim
        // counts for an eighth, while at v = .5 it counts in full. Both row counts are even, so
        // one row lies there.
        const Vec2 p = mix(rounded(u), rim(u), pow(out, 6.f)) * out;
        return ShapeVertex{{p, .35f * cos(kPi * v)}, p * .5f + .5f, {color, 1}};
    });
}

}  // namespace lark::bake
