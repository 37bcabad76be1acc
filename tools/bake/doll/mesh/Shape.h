// A mesh being modelled: a value that is built from surfaces, moved, mirrored, joined and weighted.
#pragma once

#include <functional>
#include <vector>

#include "bake/doll/rig/Weights.h"

namespace lark::bake {

struct ShapeVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color{1};  // alpha is baked light: 0 holds the vertex in shadow
    Weights weights;
    Vec3 normal;
    Vec3 flow{0, 1, 0};  // along hair strands
};

struct Shape {
    std::vector<ShapeVertex> vertices;
    std::vector<glm::uvec3> triangles;

    unsigned Add(const ShapeVertex& vertex);
    void AddQuad(unsigned a, unsigned b, unsigned c, unsigned d);  // leaves out a half that has no area
    Shape& operator+=(const Shape& other);

    // Points where the triangle faces, and is twice as long as its area.
    Vec3 AreaOf(glm::uvec3 triangle) const;

    void Flip();
    // Turns the triangles away from the shape's centre.
    void FaceOutward();
    // Smooths across seams and poles too.
    void SmoothNormals();

    [[nodiscard]] Shape Moved(const Mat4& by) const;
    // Side -1 mirrors x, side 1 changes nothing. Weigh afterwards: weights are not mirrored.
    [[nodiscard]] Shape Mirrored(float side) const;
    [[nodiscard]] Shape OnBothSides() const;
    [[nodiscard]] Shape Weighted(const std::function<Weights(Vec3)>& weigh) const;
    [[nodiscard]] Shape BoundTo(int bone) const;
    [[nodiscard]] Shape Tinted(Vec3 color) const;
    // Those triangles alone, and the vertices that they use.
    [[nodiscard]] Shape Keeping(const std::function<bool(glm::uvec3)>& keep) const;
};

// A grid over u and v from 0 to 1, facing outward, with smooth normals.
Shape Surface(int columns, int rows, const std::function<ShapeVertex(float u, float v)>& at);

// Of radius 1, with its poles on z.
Shape Ball(Vec3 color, int columns = 8, int rows = 5);

// Along a smooth curve through `path`, with radii spread evenly along it; a radius of 0 closes an end.
Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, Vec3 color, int columns = 6, int rows = 12);

// A profile of (radius, z) points turned about z.
Shape Lathe(const std::vector<Vec2>& profile, Vec3 color, int columns = 12);

// A cushion with the outline that `rim` gives for 0 to 1, drawn round the origin, and `depth` high on either face.
Shape Cushion(const std::function<Vec2(float)>& rim, float depth, Vec3 color, int columns = 20, int rows = 4);

}  // namespace lark::bake
