/*
 * Sorts a mesh's triangles into nested boxes once, then answers rays from them. Split reorders the
 * triangles so that each node covers one unbroken run, and stores nodes depth first. Intersect can
 * then walk the nodes in a single forward pass without a stack, jumping by `skip` past boxes that
 * the ray misses.
 */
#include "engine/physics/TriangleTree.h"

namespace lark {
namespace {

// Split divides runs longer than this, and Intersect tells leaves by the same comparison, so both
// must use the same limit.
constexpr int kLeafTriangles = 6;
// Triangles and their boxes reach a little over their edges, so that no ray slips between two.
constexpr float kSlack = 1e-4f;

}  // namespace

TriangleTree::TriangleTree(const Mesh& mesh) {
    for (const auto& indices : mesh.subMeshes) {
        for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
            Triangle& triangle = mTriangles.emplace_back();
            for (size_t corner = 0; corner < 3; ++corner) {
                const Vertex& vertex = mesh.vertices.at(indices[i + corner]);
                triangle.corners[corner] = vertex.position;
                triangle.uvs[corner] = vertex.uv;
            }
        }
    }
    // Without triangles there are no nodes, and Intersect finds nothing.
    if (!mTriangles.empty()) Split(0, int(mTriangles.size()));
}

void TriangleTree::Split(int first, int count) {
    const auto begin = mTriangles.begin() + first;
    AlignedBox box;
    std::for_each_n(begin, count, [&](const Triangle& triangle) {
        for (const Vec3& corner : triangle.corners) box.Include(corner);
    });
    const Vec3 size = box.max - box.min;
    // Grows with the box's diagonal, so even the box of a flat floor gets some thickness.
    const float margin = glm::length(size) * kSlack;
    // An index, since the recursion below grows mNodes and may move its elements.
    const size_t index = mNodes.size();
    mNodes.push_back({{box.min - margin, box.max + margin}, first, count});

    if (count > kLeafTriangles) {
        const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
        // The sum of the corners orders triangles as their centers would. Cutting at the middle of
        // the run, not of the box, makes both halves smaller even when all centers coincide.
        std::ranges::nth_element(begin, begin + count / 2, begin + count, {}, [&](const Triangle& triangle) {
            return triangle.corners[0][axis] + triangle.corners[1][axis] + triangle.corners[2][axis];
        });
        Split(first, count / 2);
        Split(first + count / 2, count - count / 2);
    }
    // Known only once both halves are stored. For 14 triangles the root is node 0 with skip 7; its
    // halves are nodes 1 and 4, and node 1 has skip 4.
    mNodes[index].skip = int(mNodes.size());
}

std::optional<RayHit> TriangleTree::Intersect(const Ray& ray, float maxDistance) const {
    std::optional<RayHit> nearest;
    for (size_t index = 0; index < mNodes.size();) {
        const Node& node = mNodes[index];
        const auto [enter, leave] = node.box.Crossing(ray);
        // Boxes behind the origin fail, as do those beyond maxDistance, which shrinks with each
        // hit below.
        const bool crossed = std::max(enter, 0.f) <= std::min(leave, maxDistance);
        index = crossed ? index + 1 : node.skip;
        if (!crossed || node.count > kLeafTriangles) continue;

        for (int i = node.first; i < node.first + node.count; ++i) {
            const std::optional<RayHit> hit = Intersect(mTriangles[i], ray);
            if (!hit || hit->distance > maxDistance) continue;
            nearest = hit;
            maxDistance = hit->distance;
        }
    }
    return nearest;
}

std::optional<RayHit> TriangleTree::Intersect(const Triangle& triangle, const Ray& ray) {
    const auto& [a, b, c] = triangle.corners;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float facing = -glm::dot(ray.direction, normal);
    // Drops triangles seen from behind or edge-on, and those without area, before the divisions by
    // `facing`.
    if (facing <= 0) return std::nullopt;

    const Vec3 turn = glm::cross(ray.origin - a, ray.direction);
    // Weights of b and c at the hit. For a (0, 0, 0), b (1, 0, 0), c (0, 1, 0) and a ray from
    // (.25, .5, 2) along -z, they are .25 and .5, and the distance is 2.
    const float towardB = glm::dot(c - a, turn) / facing, towardC = -glm::dot(b - a, turn) / facing;
    const float distance = glm::dot(ray.origin - a, normal) / facing;
    if (!(distance >= 0 && towardB >= -kSlack && towardC >= -kSlack && towardB + towardC <= 1 + kSlack))
        return std::nullopt;

    const Vec2 uv = triangle.uvs[0] * (1 - towardB - towardC) + triangle.uvs[1] * towardB + triangle.uvs[2] * towardC;
    // The normal keeps the length of the cross product; Collider::Raycast normalizes it.
    return RayHit{.distance = distance, .normal = normal, .uv = uv};
}

}  // namespace lark
