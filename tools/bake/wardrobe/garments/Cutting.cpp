/*
 * Makes cloth in two ways: by cutting a second skin out of the body's surface, and by sweeping
 * grids round a body part. SecondSkin trims the body with Cut and then lifts what is left, and the
 * Mapped functions give such a shape its place in a texture. Sleeve, Band, Frill and FluffyBand
 * place their points by an angle, a distance along the part and a height off it. OnBothArms and
 * OnBothLegs come last, as they mirror a finished right side and set its weights from where the
 * vertices then lie.
 */
#include "bake/wardrobe/garments/Cutting.h"

#include <map>

#include "bake/doll/figure/Body.h"

namespace lark::bake {
namespace {

ShapeVertex Between(const ShapeVertex& a, const ShapeVertex& b, float t) {
    // A mix of two unit normals is shorter than either, so it is normalized again.
    return {mix(a.position, b.position, t), mix(a.uv, b.uv, t), mix(a.color, b.color, t),
            Blend(a.weights, b.weights, t), normalize(mix(a.normal, b.normal, t))};
}

// A vertex is doubled where its triangles disagree about its place in the texture.
Shape Mapped(const Shape& shape, const std::function<Vec2(Vec3 p, Vec3 triangleCentre)>& uvOf) {
    Shape mapped;
    // Found by the old index and u alone. That is enough while v depends only on the vertex, as in
    // both mappings below. A mapping whose v differs between triangles would need v here too.
    std::map<std::pair<unsigned, float>, unsigned> made;
    for (glm::uvec3 triangle : shape.triangles) {
        Vec3 centre(0);
        for (int i : {0, 1, 2}) centre += shape.vertices[triangle[i]].position / 3.f;
        for (int i : {0, 1, 2}) {
            ShapeVertex vertex = shape.vertices[triangle[i]];
            vertex.uv = uvOf(vertex.position, centre);
            // The size is read before the vertex is added, so it is the index that the new one
            // gets.
            const auto [place, isNew] = made.try_emplace({triangle[i], vertex.uv.x}, mapped.vertices.size());
            if (isNew) mapped.Add(vertex);
            triangle[i] = place->second;
        }
        mapped.triangles.push_back(triangle);
    }
    return mapped;
}

}  // namespace

// Keeps the part of the shape where the field is above zero, and ends it with new vertices along
// the zero line.
Shape Cut(const Shape& shape, const Field& inside) {
    Shape kept;
    std::vector<float> depth;
    for (const ShapeVertex& vertex : shape.vertices) depth.push_back(inside(vertex.position));
    // The lower index comes first, so the two triangles beside an edge share its cut vertex and no
    // crack opens. A pair of equal indices stands for a kept corner.
    std::map<std::pair<unsigned, unsigned>, unsigned> made;
    const auto onEdge = [&](unsigned a, unsigned b) {
        const auto [place, isNew] = made.try_emplace({std::min(a, b), std::max(a, b)}, kept.vertices.size());
        // Depths of .003 and -.001 put the cut at .75 of the way from a to b. Just one of the two
        // is above zero when an edge is cut, so the divisor is not zero.
        if (isNew)
            kept.Add(Between(shape.vertices[a], shape.vertices[b], a == b ? 0 : depth[a] / (depth[a] - depth[b])));
        return place->second;
    };
    for (glm::uvec3 triangle : shape.triangles) {
        std::vector<unsigned> corners;
        // Going round in order keeps the winding. One corner inside gives three points, two give
        // four, which the fan below splits into two triangles, and none inside leaves nothing.
        for (int i : {0, 1, 2}) {
            const unsigned a = triangle[i], b = triangle[(i + 1) % 3];
            if (depth[a] > 0) corners.push_back(onEdge(a, a));
            if ((depth[a] > 0) != (depth[b] > 0)) corners.push_back(onEdge(a, b));
        }
        for (size_t i = 2; i < corners.size(); ++i) kept.triangles.emplace_back(corners[0], corners[i - 1], corners[i]);
    }
    return kept;
}

float LegEase(Vec3 p, float ease, float share) {
    // Runs from 0 at the middle of the leg and beyond it to 1 at the side that faces the other
    // leg.
    const float facing = glm::clamp((kHip.x - abs(p.x)) / OvalAt(LegRows(), p.y).halfWidth, 0.f, 1.f);
    // The cloth thins to ease * share on the inner side, but not below kClothEase. An ease that is
    // itself smaller than that is kept all round.
    return std::max(mix(ease, ease * share, facing), std::min(ease, kClothEase));
}

Shape SecondSkin(const std::vector<Field>& cuts, const Field& ease) {
    Shape skin = BodyShape();
    // The cuts come before the lifting, so their fields measure places on the bare body and the
    // edges do not move with the ease.
    for (const Field& inside : cuts) skin = Cut(skin, inside);
    for (ShapeVertex& vertex : skin.vertices) {
        vertex.position += vertex.normal * ease(vertex.position);
        vertex.color = Vec4(1);
    }
    return skin;
}

Shape MappedFrontAndBack(const Shape& shape, float thousandthsHigh) {
    return Mapped(shape, [=](Vec3 p, Vec3 centre) {
        // The clamp gives at most .24 either way, so the front stays within .01 to .49 of the
        // texture's width and the back within .51 to .99.
        const float across = std::clamp(p.x, -.048f, .048f) / .2f;
        // The triangle's centre picks the side, so no triangle spans both halves. The top of the
        // texture lies at a height of .52: with 120 thousandths, .40 is its bottom.
        return Vec2(centre.z > -.003f ? .25f - across : .75f + across, 1 - (.52f - p.y) * 1000 / thousandthsHigh);
    });
}

Shape MappedRoundLegs(const Shape& shape, float top, float bottom) {
    // The front of the leg is at .5. The flat measure takes over gradually between the heights .25
    // and .335, and only on the inner side of the leg.
    const auto around = [](Vec3 p) {
        // Between the hips the cloth lies flat, and angles would stretch it.
        const float out = abs(p.x) - kHip.x, flat = p.z >= 0 ? out / .0155f : -kPi - out / .0155f;
        return mix(std::atan2(out, p.z), flat, out < 0 ? smoothstep(.25f, .335f, p.y) : 0) / kTurn + .5f;
    };
    return Mapped(shape, [=](Vec3 p, Vec3 centre) {
        // Whole turns are added so that a triangle over the seam stays in one piece. A vertex at
        // .98 in a triangle centred on .02 moves to -.02, so u can leave the range from 0 to 1.
        return Vec2(around(p) + std::round(around(centre) - around(p)),
                    mix(.01f, .99f, (p.y - bottom) / (top - bottom)));
    });
}

Shape Sleeve(BodyPart on, const std::vector<Vec2>& profile, Vec3 color, int columns) {
    // A profile point is a distance along the part and a height off it. The rows lie between
    // points, so a profile needs at least two.
    return Surface(columns, int(profile.size()) - 1, [&](float u, float v) {
        const Vec2 row = Spline(profile, v);
        return ShapeVertex{on(kTurn * u, row.x, row.y), {u, v}, {color, 1}};
    });
}

Shape Band(BodyPart on, float from, float to, float grow, Vec3 color, int columns) {
    // The middle point stands .0012 higher than the edges, which rounds the band.
    return Sleeve(on, {{from, grow}, {(from + to) / 2, grow + .0012f}, {to, grow}}, color, columns);
}

Shape Frill(BodyPart on, float from, float to, float grow, float flare, Vec3 color, int waves) {
    return Surface(waves * 4, 1, [&](float u, float v) {
        // Between the waves the hem is drawn back by .003, or by 30% of the length if that is
        // less: a frill .012 long reaches .75 of its length there. The two ends must differ, as
        // their distance is a divisor.
        const float lobe = abs(sin(kPi * u * waves)), reach = 1 - (1 - lobe) * std::min(.003f / abs(to - from), .3f);
        const Vec3 p = on(kTurn * u, mix(from, to, v * reach), grow + flare * v * (.7f + .3f * lobe));
        return ShapeVertex{p, {}, {color, mix(1.f, .45f + .55f * lobe, v)}};
    });
}

Shape Fluff(const std::vector<Vec3>& path, float radius, Vec3 color, int tufts, int columns) {
    const int rows = 3 * tufts;
    std::vector<float> radii;
    // Every third row is narrow and the two between are wide, which makes one tuft.
    for (int row = 0; row <= rows; ++row) radii.push_back(radius * (row % 3 ? 1.04f : .84f));
    // An open path is closed to a point at both ends. One whose ends meet is a ring and keeps its
    // thickness there.
    if (distance(path.front(), path.back()) > radius / 10) radii.front() = radii.back() = 0;
    Shape fluff = Tube(path, radii, color, columns, rows);
    for (ShapeVertex& vertex : fluff.vertices) {
        // Fur scatters light, so it is lit more evenly than its shape would be.
        vertex.normal = normalize(vertex.normal + Vec3(0, .35, 0));
        // Finds the narrow rows again from the texture place. Rounding is needed because the
        // product may fall just short of a whole number.
        if (std::lround(vertex.uv.y * rows) % 3 == 0) vertex.color.a = .6f;
    }
    return fluff;
}

Shape FluffyBand(BodyPart on, float along, float grow, float radius, Vec3 color, int columns) {
    std::vector<Vec3> loop;
    // Thirteen points go once round from the half turn, so the first and last meet and Fluff sees
    // a ring.
    for (int i = 0; i <= 12; ++i) loop.push_back(on(kTurn * (i + 6) / 12, along, grow));
    return Fluff(loop, radius, color, 6, columns);
}

Vec3 RoundTheNeck(float angle, float drop, float grow, float lift) {
    constexpr float kNape = .5085f;
    const float front = std::max(cos(angle), 0.f), behind = std::max(-cos(angle), 0.f);
    // At angle 0 the line lies drop below the nape's height, at the sides level with it, and at
    // the back lift above it.
    const float y = kNape - drop * pow(front, 1.5f) + lift * behind * behind;
    // Scales the sine by the two widths, so that the line does not spread where the torso is wider
    // lower down. The arcsine reaches just a quarter turn either way, so it serves the front half
    // alone.
    const float across = sin(angle) * OvalAt(TorsoRows(), kNape).halfWidth / OvalAt(TorsoRows(), y).halfWidth;
    const Vec3 p = OnTorso(front > 0 ? std::asin(std::clamp(across, -1.f, 1.f)) : angle, y, grow);
    return p + Vec3(sin(angle) * front * .5f, .4f, 0) * grow;
}

Shape Waistband(Vec3 color) {
    return Band(OnTorso, kWaistbandBottom, kWaistbandTop, kBandEase, color, 20).Weighted(UpperBodyWeights);
}

Shape OnBothArms(const Shape& right) {
    // However wide a sleeve is, it follows the arm and not the ribs beneath it.
    return right.OnBothSides().Weighted([](Vec3 p) {
        // The height is limited for the weights only, and the vertex stays where it is.
        return UpperBodyWeights({p.x, std::clamp(p.y, .474f, .5f), p.z});
    });
}

Shape OnBothLegs(const Shape& right, Weights (*weigh)(Vec3)) {
    // A wide hem reaches past her middle, and still belongs to its own leg.
    Shape both;
    // Weights are set after mirroring, with the hip of the same side in place of the vertex's own
    // x, so each copy follows its own leg.
    for (float side : kSides)
        both += right.Mirrored(side).Weighted([side, weigh](Vec3 p) { return weigh({kHip.x * side, p.y, p.z}); });
    return both;
}

}  // namespace lark::bake
