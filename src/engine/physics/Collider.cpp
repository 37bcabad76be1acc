/*
 * Casts rays against the enabled colliders. Collider::Raycast takes a world ray into the object's
 * space, lets the shape's Intersect find the distance and a rough normal there, then checks the
 * range and turns the result back into world terms. The shapes may therefore return negative
 * distances and normals of any length. The free functions go through the roster that OnEnable
 * joins and OnDisable leaves.
 */
#include "engine/physics/Collider.h"

#include <glm/matrix.hpp>

#include "engine/physics/TriangleTree.h"
#include "engine/scene/Roster.h"

namespace lark {
namespace {

// Where a point that starts at `offset` and moves by `pace` comes within the radius of the origin.
std::optional<float> Entering(Vec3 offset, Vec3 pace, float radius) {
    // The result counts in multiples of `pace`: the point of closest approach, less half the
    // chord. From (-3, 0, 0) at pace (1, 0, 0) with radius 1, closest is 3, room is 1 and the
    // entry is at 2. A start within the radius gives a negative result.
    const float speedSquared = glm::dot(pace, pace);
    // A ray along a capsule's axis has no pace once flattened; the caps alone decide then.
    if (speedSquared == 0) return std::nullopt;
    const float closest = -glm::dot(offset, pace) / speedSquared;
    const Vec3 miss = offset + pace * closest;
    const float room = radius * radius - glm::dot(miss, miss);
    if (room < 0) return std::nullopt;
    return closest - std::sqrt(room / speedSquared);
}

}  // namespace

void Collider::OnEnable() { Shared<Roster<Collider>>().Join(this); }
void Collider::OnDisable() { Shared<Roster<Collider>>().Leave(this); }

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    // An object squashed flat has no inverse to take the ray through.
    if (!IsRunning() || glm::determinant(glm::mat3(Object().LocalToWorld())) == 0) return std::nullopt;
    const Mat4 toLocal = Object().WorldToLocal();
    // The direction is not normalized again: at scale 2 a unit direction becomes half as long, so
    // the same distance holds in both spaces.
    std::optional<RayHit> hit =
        Intersect({toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0)}, maxDistance);
    // Written as a negation so that a NaN distance is dropped too.
    if (!hit || !(hit->distance >= 0 && hit->distance <= maxDistance)) return std::nullopt;

    hit->collider = this;
    hit->object = Object();
    hit->point = ray.At(hit->distance);
    // With the vector on the left this multiplies by the inverse's transpose, which keeps the
    // normal upright on the surface under uneven scale.
    hit->normal = glm::normalize(hit->normal * glm::mat3(toLocal));
    return hit;
}

std::optional<RayHit> BoxCollider::Intersect(const Ray& ray, float) {
    const Vec3 half = glm::abs(size) / 2.f;
    const auto [enter, leave] = AlignedBox{center - half, center + half}.Crossing(ray);
    if (enter > leave) return std::nullopt;

    // The entry point lies on the face whose gap is about 0. With half (1, 1, 1) and entry (-1,
    // .2, .3) the gaps are 0, .8 and .7, so the axis is x.
    const Vec3 gap = glm::abs(half - glm::abs(ray.At(enter) - center));
    const int axis = gap.x <= std::min(gap.y, gap.z) ? 0 : gap.y <= gap.z ? 1 : 2;
    RayHit hit{.distance = enter};
    hit.normal[axis] = ray.direction[axis] > 0 ? -1 : 1;
    return hit;
}

std::optional<RayHit> CapsuleCollider::Intersect(const Ray& ray, float) {
    // Half the straight part: height 2 and radius .5 give .5. A height below twice the radius
    // leaves a sphere.
    const float reach = std::max(height / 2 - radius, 0.f);
    const Vec3 offset = ray.origin - center;
    const Vec3 level(1, 0, 1);

    std::optional<float> enter = Entering(offset * level, ray.direction * level, radius);
    // The side was tested as an endless cylinder, so an entry beyond the straight part does not
    // count.
    if (enter && std::abs(offset.y + ray.direction.y * *enter) > reach) enter.reset();
    for (const float cap : {-reach, reach}) {
        const std::optional<float> atCap = Entering(offset - kUp * cap, ray.direction, radius);
        if (atCap && (!enter || *atCap < *enter)) enter = atCap;
    }
    if (!enter) return std::nullopt;
    const Vec3 point = offset + ray.direction * *enter;
    // Points away from the nearest point of the axis segment: sideways on the straight part,
    // outward from the cap's center beyond it.
    return RayHit{.distance = *enter, .normal = point - kUp * std::clamp(point.y, -reach, reach)};
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    mMesh = std::move(mesh);
    // Two meshes may share a revision number, so comparing revisions would not notice the
    // exchange.
    mTree.reset();
}

std::optional<RayHit> MeshCollider::Intersect(const Ray& ray, float maxDistance) {
    if (!mMesh) return std::nullopt;
    if (!mTree || mTreeRevision != mMesh->Revision()) mTree = std::make_shared<TriangleTree>(*mMesh);
    mTreeRevision = mMesh->Revision();
    return mTree->Intersect(ray, maxDistance);
}

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    const std::vector<RayHit> hits = RaycastAll(ray, layers, maxDistance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
    std::vector<RayHit> hits;
    for (Collider* collider : Shared<Roster<Collider>>().Members()) {
        if (!(layers & MaskOf(collider->Object().Layer()))) continue;
        if (std::optional<RayHit> hit = collider->Raycast(ray, maxDistance)) hits.push_back(std::move(*hit));
    }
    // Colliders at equal distance keep their roster order; Raycast relies on the nearest being
    // first.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace lark
