/*
 * Builds the body by growing limbs out of a trunk. The torso is a stack of rings with two holes in
 * its sides; arms and legs start from its own edge vertices and are extended ring by ring, so
 * trunk and limbs share their vertices at the joins. The torso has to come first in the mesh,
 * because the limbs find its vertices by index. The fingers are separate surfaces, added near the
 * end.
 */
#include "bake/doll/figure/Body.h"

#include "bake/doll/figure/Measurements.h"

namespace lark::bake {
namespace {

// A limb's ring has to match the opening it grows from, vertex for vertex: 1 + 5 + 1 + 5 = 12
// round an armhole, 11 + 1 = 12 for a leg.
constexpr int kAround = 20, kAroundLimb = 12, kArmpitRow = 7;

using Ring = std::vector<unsigned>;

// Relies on the torso's vertices being added row by row from index 0. Columns wrap, so -3 means 17
// and the left side can count backwards.
unsigned TorsoVertex(int row, int column) { return row * kAround + (column + kAround) % kAround; }

// Continues the skin from `ring` to a new ring round a limb.
void Extend(Shape& body, Ring& ring, float side, const std::function<ShapeVertex(float angle)>& at) {
    Ring next;
    for (int i = 0; i < kAroundLimb; ++i) next.push_back(body.Add(at(kTurn * i / kAroundLimb)));
    // `j` trails `i` by one and starts at the last vertex, which closes the ring. A mirrored limb
    // lists its corners in reverse, or its faces would turn the other way.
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
            // Leaves out columns 3 to 6 and 13 to 16 in two rows, so each hole is four quads wide
            // and two high.
            if ((row == kArmpitRow || row == kArmpitRow + 1) && column % 10 >= 3 && column % 10 < 7) continue;
            torso.AddQuad(TorsoVertex(row, column), TorsoVertex(row, column + 1), TorsoVertex(row + 1, column + 1),
                          TorsoVertex(row + 1, column));
        }
    return torso;
}

void AddArm(Shape& body, float side) {
    const int way = int(side);
    // Walks once round the hole's rim. The order matters, as Extend joins the vertex at place i to
    // the arm's point at i twelfths of a turn.
    Ring ring{TorsoVertex(kArmpitRow + 1, 3 * way)};
    for (int column = 3; column <= 7; ++column) ring.push_back(TorsoVertex(kArmpitRow + 2, column * way));
    ring.push_back(TorsoVertex(kArmpitRow + 1, 7 * way));
    for (int column = 7; column >= 3; --column) ring.push_back(TorsoVertex(kArmpitRow, column * way));
    for (const Oval& row : ArmRows())
        Extend(body, ring, side, [&](float angle) { return ShapeVertex{Sided(OnArm(angle, row.y), side)}; });
}

void AddLeg(Shape& body, float side, unsigned fork) {
    Ring ring;
    // Half of the lowest ring, both ends included. The two legs share columns 0 and 10 and the
    // fork, which closes the skin between them.
    for (int column = 0; column <= kAround / 2; ++column) ring.push_back(TorsoVertex(0, column * int(side)));
    ring.push_back(fork);
    for (auto row = LegRows().rbegin(); row != LegRows().rend(); ++row)
        Extend(body, ring, side, [&](float angle) {
            const float light = 1 - .55f * smoothstep(.19f, .29f, row->y);  // a skirt's shadow
            // A sixth of a turn is two of the twelve steps, which sets the leg's points against
            // the order of the opening's vertices.
            return ShapeVertex{Sided(OnLeg(angle - kTurn / 6, row->y), side), {}, {1, 1, 1, light}};
        });
}

}  // namespace

const std::array<FingerForm, kFingers>& FingerForms() {
    // Index, middle, ring, little, thumb. Each fans out a little from its neighbour, so that beside her knuckles
    // they touch and then part towards their tips.
    static const std::array<FingerForm, kFingers> forms{{{{.0160, -.0003, .0064}, {1, .06, .13}, .0150, .0020},
                                                         {{.0168, -.0003, .0022}, {1, -.04, .03}, .0166, .00205},
                                                         {{.0166, -.0003, -.0020}, {1, -.03, -.07}, .0158, .0020},
                                                         {{.0154, -.0003, -.0058}, {1, .06, -.2}, .0128, .0018},
                                                         {{.0064, -.0016, .0050}, {.75, -.25, .85}, .0135, .0024}}};
    return forms;
}

Vec3 FingerForm::Core(float t) const {
    // The tip sinks by .28 of the length: about .0046 for the middle finger, .0166 long.
    const Vec3 tip = root + normalize(direction) * length - kUp * length * .28f;
    return kWrist + mix(root, tip, t) + kUp * length * .1f * Arch(t);
}

// Both branches give .9 at t = .7, so the dome starts without a step, and it closes to 0 at the
// tip. The max keeps rounding from putting a negative number under the root.
float FingerForm::Radius(float t) const {
    // Round to a soft dome at the tip.
    return radius * (t < .7f ? mix(1.f, .9f, t / .7f) : .9f * std::sqrt(std::max(1 - pow((t - .7f) / .3f, 2.f), 0.f)));
}

// Small, soft, slim fingers: each a little flatter than round, slimming towards a domed tip, and bent a little as a
// hand at rest is.
Shape FingerShapes(float grow) {
    Shape shape;
    for (int i = 0; i < kFingers; ++i) {
        const FingerForm& finger = FingerForms()[i];
        const Vec3 across = normalize(cross(finger.direction, kUp));
        // The thumb's tip is mostly hidden, and takes fewer rows.
        const std::vector<float> along =
            i == kFingers - 1 ? std::vector<float>{0, .55f, .88f, 1} : std::vector<float>{0, .5f, .8f, .93f, 1};
        shape += Surface(6, int(along.size()) - 1, [&](float u, float v) {
            // Turns v back into a row number: with five rows, v = .5 gives row 2 and t = .8.
            const float t = along[std::lround(v * (along.size() - 1))];
            // At the tip `grow` moves the point forward instead of widening it, so a thickened
            // finger still ends in a point.
            const float radius = finger.Radius(t) + (t < 1 ? grow : 0);
            const Vec3 core = finger.Core(t) + normalize(finger.direction) * (t == 1 ? grow : 0);
            return ShapeVertex{core + radius * (across * cos(kTurn * u) + kUp * .86f * sin(kTurn * u))};
        });
    }
    return shape;
}

Shape BodyShape() {
    Shape body = TorsoWithArmholes();
    // Added behind the torso's vertices, so their indices stay as TorsoVertex computes them.
    const unsigned fork = body.Add({{0, .328f, 0}});
    for (float side : kSides) {
        AddArm(body, side);
        AddLeg(body, side, fork);
    }
    body.FaceOutward();
    body.SmoothNormals();
    body += FingerShapes().OnBothSides();
    // Maps x from -.125 to .125 and y from .27 to .52 onto 0 to 1; limbs that reach further get
    // coordinates outside that range.
    for (ShapeVertex& vertex : body.vertices)
        vertex.uv = {.5f + vertex.position.x / .25f, (vertex.position.y - .27f) / .25f};
    return body.Weighted(BodyWeights);
}

}  // namespace lark::bake
