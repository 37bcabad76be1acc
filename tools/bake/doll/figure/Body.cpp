#include "bake/doll/figure/Body.h"

#include "bake/doll/figure/Measurements.h"

namespace lark::bake {
namespace {

constexpr int kAround = 20, kAroundLimb = 12, kArmpitRow = 7;

using Ring = std::vector<unsigned>;

unsigned TorsoVertex(int row, int column) { return row * kAround + (column + kAround) % kAround; }

// Continues the skin from `ring` to a new ring round a limb.
void Extend(Shape& body, Ring& ring, float side, const std::function<ShapeVertex(float angle)>& at) {
    Ring next;
    for (int i = 0; i < kAroundLimb; ++i) next.push_back(body.Add(at(kTurn * i / kAroundLimb)));
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        side > 0 ? body.AddQuad(ring[i], ring[j], next[j], next[i]) : body.AddQuad(ring[j], ring[i], next[i], next[j]);
    ring = next;
}

Shape TorsoWithArmholes() {
    Shape torso;
    for (const Oval& oval : TorsoRows())
        for (int column = 0; column < kAround; ++column) {
            const Vec3 p = oval.At(kTurn * column / kAround);
            const float light = 1 - smoothstep(.506f, .521f, p.y + (p.z - oval.z) * .15f);  // the chin's shadow
            torso.Add({p, {}, {1, 1, 1, light}});
        }
    for (int row = 0; row + 1 < int(TorsoRows().size()); ++row)
        for (int column = 0; column < kAround; ++column) {
            if ((row == kArmpitRow || row == kArmpitRow + 1) && column % 10 >= 3 && column % 10 < 7) continue;
            torso.AddQuad(TorsoVertex(row, column), TorsoVertex(row, column + 1), TorsoVertex(row + 1, column + 1),
                          TorsoVertex(row + 1, column));
        }
    return torso;
}

void AddArm(Shape& body, float side) {
    const int way = int(side);
    Ring ring{TorsoVertex(kArmpitRow + 1, 3 * way)};
    for (int column = 3; column <= 7; ++column) ring.push_back(TorsoVertex(kArmpitRow + 2, column * way));
    ring.push_back(TorsoVertex(kArmpitRow + 1, 7 * way));
    for (int column = 7; column >= 3; --column) ring.push_back(TorsoVertex(kArmpitRow, column * way));
    for (const Oval& row : ArmRows())
        Extend(body, ring, side, [&](float angle) { return ShapeVertex{Sided(OnArm(angle, row.y), side)}; });
}

void AddLeg(Shape& body, float side, unsigned fork) {
    Ring ring;
    for (int column = 0; column <= kAround / 2; ++column) ring.push_back(TorsoVertex(0, column * int(side)));
    ring.push_back(fork);
    for (auto row = LegRows().rbegin(); row != LegRows().rend(); ++row)
        Extend(body, ring, side, [&](float angle) {
            const float light = 1 - .55f * smoothstep(.19f, .29f, row->y);  // a skirt's shadow
            return ShapeVertex{Sided(OnLeg(angle - kTurn / 6, row->y), side), {}, {1, 1, 1, light}};
        });
}

}  // namespace

// Small, soft fingers held close together: each a little flatter than round, slimming towards a domed tip, and
// bent a little as a hand at rest is.
Shape FingerShapes(float grow) {
    struct Finger {
        Vec3 root, direction;
        float length, radius;
    };
    const Finger fingers[] = {{{.0166, 0, .0060}, {1, .1, .17}, .0162, .0028},
                              {{.0174, 0, .0020}, {1, -.08, .03}, .0180, .0029},
                              {{.0174, 0, -.0020}, {1, -.05, -.1}, .0170, .0028},
                              {{.0158, 0, -.0058}, {1, .12, -.32}, .0145, .0025},
                              {{.0062, -.001, .0044}, {.8, -.2, .8}, .0155, .0032}};
    Shape shape;
    for (const Finger& finger : fingers) {
        const Vec3 tip =
            finger.root + normalize(finger.direction) * (finger.length + grow) - kUp * finger.length * .28f;
        const Vec3 across = normalize(cross(finger.direction, kUp));
        shape += Surface(6, 3, [&](float u, float v) {
            const float t = Spline<float>({0, .55, .88, 1}, v);
            const float radius = Spline<float>({1, .9, .64, 0}, v) * (finger.radius + grow);
            const Vec3 core = kWrist + mix(finger.root, tip, t) + kUp * finger.length * .1f * Arch(t);
            return ShapeVertex{core + radius * (across * cos(kTurn * u) + kUp * .86f * sin(kTurn * u))};
        });
    }
    return shape;
}

Shape BodyShape() {
    Shape body = TorsoWithArmholes();
    const unsigned fork = body.Add({{0, .328f, 0}});
    for (float side : kSides) {
        AddArm(body, side);
        AddLeg(body, side, fork);
    }
    body.FaceOutward();
    body.SmoothNormals();
    body += FingerShapes().OnBothSides();
    for (ShapeVertex& vertex : body.vertices)
        vertex.uv = {.5f + vertex.position.x / .25f, (vertex.position.y - .27f) / .25f};
    return body.Weighted(BodyWeights);
}

}  // namespace lark::bake
