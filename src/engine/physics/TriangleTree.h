// A mesh's triangles in nested boxes, so that a ray meets only a few of them. A MeshCollider owns it.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/AlignedBox.h"
#include "engine/physics/Collider.h"

namespace lark {

class TriangleTree {
public:
    explicit TriangleTree(const Mesh& mesh);

    // The nearest triangle that faces the ray.
    std::optional<RayHit> Intersect(const Ray& ray, float maxDistance) const;

private:
    struct Triangle {
        std::array<Vec3, 3> corners;
        std::array<Vec2, 3> uvs;
    };
    struct Node {
        AlignedBox box;
        int first, count;  // its triangles
        int skip;          // the first node that is not within it
    };

    void Split(int first, int count);
    static std::optional<RayHit> Intersect(const Triangle& triangle, const Ray& ray);

    std::vector<Triangle> mTriangles;
    std::vector<Node> mNodes;  // each before those within it
};

}  // namespace lark
