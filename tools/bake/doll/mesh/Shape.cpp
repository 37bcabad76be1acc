/*
 * Models meshes by sampling a function over a grid of u and v, then winding the triangles outward
 * and averaging their normals. The round forms differ just in the function they hand to the grid.
 * What moves, tints, weighs or cuts a shape returns a copy, so calls can be chained, while adding,
 * joining and flipping change the shape itself.
 */
#include "bake/doll/mesh/Shape.h"

#include <map>

namespace lark::bake {
namespace {

// The mean of the vertices, so crowded parts pull it towards them. It divides by their number and
// needs at least one.
Vec3 CentreOf(const Shape& shape) {
    Vec3 sum(0);
    for (const ShapeVertex& vertex : shape.vertices) sum += vertex.position;
    return sum / float(shape.vertices.size());
}

}  // namespace

unsigned Shape::Add(const ShapeVertex& vertex) {
    vertices.push_back(vertex);
    return vertices.size() - 1;
}

void Shape::AddQuad(unsigned a, unsigned b, unsigned c, unsigned d) {
    const Vec3 diagonal = vertices[c].position - vertices[a].position;
    // The limit grows with the square of the diagonal, so it is the same at any scale. A unit
    // square gives 1 against .0002, while a half with two corners on one pole gives 0 and is
    // dropped. SmoothNormals relies on this, as it normalizes these areas.
    for (glm::uvec3 triangle : {glm::uvec3{a, b, c}, {a, c, d}})
        if (length(AreaOf(triangle)) > 1e-4f * dot(diagonal, diagonal)) triangles.push_back(triangle);
}

Shape& Shape::operator+=(const Shape& other) {
    // The triangles go first, while the size is still the number of vertices before the join.
    for (glm::uvec3 triangle : other.triangles) triangles.push_back(triangle + unsigned(vertices.size()));
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    return *this;
}

Vec3 Shape::AreaOf(glm::uvec3 triangle) const {
    const Vec3 corner = vertices[triangle.x].position;
    return cross(vertices[triangle.y].position - corner, vertices[triangle.z].position - corner);
}

void Shape::Flip() {
    for (glm::uvec3& triangle : triangles) std::swap(triangle.y, triangle.z);
}

// Adds up six times the signed volume of the pyramids from the centre to the triangles. One sign
// decides for the whole shape, so the triangles must already be wound alike.
void Shape::FaceOutward() {
    const Vec3 centre = CentreOf(*this);
    float volume = 0;
    for (glm::uvec3 triangle : triangles) volume += dot(vertices[triangle.x].position - centre, AreaOf(triangle));
    if (volume < 0) Flip();
}

// Vertices that fall in the same tiny cell share one normal, whatever their indices, and a
// triangle counts the same there whether large or small. Normals follow the winding, so it has to
// be settled first.
void Shape::SmoothNormals() {
    const Vec3 centre = CentreOf(*this);
    float size = 0;
    for (const ShapeVertex& vertex : vertices) size = std::max(size, distance(vertex.position, centre));
    const auto cellOf = [&](const ShapeVertex& vertex) {
        // The added .137 takes values that lie on a half away from the rounding edge: 2.5 becomes
        // 2.637, and a slight error no longer parts two vertices that meet.
        const glm::ivec3 cell = round((vertex.position - centre) / size * 4000.f + .137f);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (glm::uvec3 triangle : triangles)
        for (int i : {0, 1, 2}) sums[cellOf(vertices[triangle[i]])] += normalize(AreaOf(triangle));
    // The trace of up gives a vertex without triangles a normal, where a zero sum could not be
    // normalized.
    for (ShapeVertex& vertex : vertices) vertex.normal = normalize(sums[cellOf(vertex)] + kUp * 1e-6f);
}

// Normals take the inverse transpose, which keeps them square to the surface under an uneven
// stretch; `by` must therefore be invertible. A mirroring reverses the winding, which the flip
// restores.
Shape Shape::Moved(const Mat4& by) const {
    Shape moved = *this;
    const glm::mat3 linear(by), forNormals = transpose(inverse(linear));
    for (ShapeVertex& vertex : moved.vertices) {
        vertex.position = by * Vec4(vertex.position, 1);
        vertex.normal = normalize(forNormals * vertex.normal);
        vertex.flow = normalize(linear * vertex.flow);
    }
    if (determinant(linear) < 0) moved.Flip();
    return moved;
}

Shape Shape::Mirrored(float side) const { return Moved(Stretch({side, 1, 1})); }

// The halves are joined but not smoothed again, so normals along the middle stay as each half had
// them.
Shape Shape::OnBothSides() const {
    Shape both = *this;
    return both += Mirrored(-1);
}

// Weighs positions as they are now, so move the shape into its place first.
Shape Shape::Weighted(const std::function<Weights(Vec3)>& weigh) const {
    Shape weighted = *this;
    for (ShapeVertex& vertex : weighted.vertices) vertex.weights = weigh(vertex.position);
    return weighted;
}

Shape Shape::BoundTo(int bone) const {
    return Weighted([bone](Vec3) { return Rigid(bone); });
}

Shape Shape::Tinted(Vec3 color) const {
    Shape tinted = *this;
    for (ShapeVertex& vertex : tinted.vertices) vertex.color *= Vec4(color, 1);
    return tinted;
}

// `keep` sees the old indices; then the triangle, a copy, is renumbered. Normals stay those of the
// whole shape, so a cut edge shades as it did before.
Shape Shape::Keeping(const std::function<bool(glm::uvec3)>& keep) const {
    Shape kept;
    std::map<unsigned, unsigned> places;
    for (glm::uvec3 triangle : triangles) {
        if (!keep(triangle)) continue;
        for (int i : {0, 1, 2}) {
            if (!places.contains(triangle[i])) places[triangle[i]] = kept.Add(vertices[triangle[i]]);
            triangle[i] = places[triangle[i]];
        }
        kept.triangles.push_back(triangle);
    }
    return kept;
}

// The first and last columns are separate vertices even where they meet, so that u can run the
// full way round. Normals that `at` sets are overwritten.
Shape Surface(int columns, int rows, const std::function<ShapeVertex(float u, float v)>& at) {
    Shape shape;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) shape.Add(at(float(column) / columns, float(row) / rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // The diagonals mirror about the middle column, so a symmetric surface shades symmetrically.
            const unsigned i = row * (columns + 1) + column, j = i + columns + 1;
            2 * column < columns ? shape.AddQuad(i, i + 1, j + 1, j) : shape.AddQuad(i + 1, j + 1, j, i);
        }
    shape.FaceOutward();
    shape.SmoothNormals();
    return shape;
}

Shape Ball(Vec3 color, int columns, int rows) {
    return Cushion([](float u) { return Vec2(cos(kTurn * u), sin(kTurn * u)); }, 1, color, columns, rows);
}

// Sections stand square to the path. A row must not turn so sharply that its direction lines up
// with the last frame's y axis, or the cross product vanishes.
Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, Vec3 color, int columns, int rows) {
    // Each row's frame is the last one's, turned as little as it can be, so the tube never twists.
    std::vector<glm::mat3> frames{glm::mat3(Place(Vec3(0), SplineDirection(path, 0)))};
    for (int row = 1; row <= rows; ++row) {
        const Vec3 along = SplineDirection(path, float(row) / rows), across = normalize(cross(frames.back()[1], along));
        frames.emplace_back(across, cross(along, across), along);
    }
    return Surface(columns, rows, [&](float u, float v) {
        // v came from row / rows, so rounding finds the row again even if the product falls just
        // short of it.
        const glm::mat3& frame = frames[std::lround(v * rows)];
        // The spline can dip below 0 beside a closed end, which would turn the section inside out.
        const Vec3 out = frame * Vec3(cos(kTurn * u), sin(kTurn * u), 0) * std::max(Spline(radii, v), 0.f);
        return ShapeVertex{.position = Spline(path, v) + out, .uv = {u, v}, .color = {color, 1}, .flow = frame[2]};
    });
}

// Has one row for each profile point, so the surface passes through them; it needs at least two.
Shape Lathe(const std::vector<Vec2>& profile, Vec3 color, int columns) {
    return Surface(columns, int(profile.size()) - 1, [&](float u, float v) {
        const Vec2 p = Spline(profile, v);
        return ShapeVertex{{p.x * cos(kTurn * u), p.x * sin(kTurn * u), p.y}, {u, v}, {color, 1}};
    });
}

Shape Cushion(const std::function<Vec2(float)>& rim, float depth, Vec3 color, int columns, int rows) {
    return Surface(columns, rows, [&](float u, float v) {
        // The rim is reached at v = .5, so an even number of rows shows it in full: 4 rows give
        // widths of 0, .71, 1, .71 and 0. With 5 the widest are .95. The last row is set to
        // exactly 0 to close the pole.
        const Vec2 p = rim(u) * (v < 1 ? Arch(v) : 0);
        return ShapeVertex{{p, depth * cos(kPi * v)}, p * .5f + .5f, {color, 1}};
    });
}

}  // namespace lark::bake
