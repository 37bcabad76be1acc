/*
 * Casts rays at boxes, capsules and meshes and compares distances, normals and texture coordinates
 * with values worked out by hand. Single colliders are asked directly, and the whole scene through
 * Raycast and RaycastAll, which choose by layer, distance and whether a collider is enabled.
 */
#include "engine/physics/Collider.h"

#include "support/Ball.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using ColliderTest = WorldTest;

TEST_F(ColliderTest, ShapesAreHitFromOutsideOnly) {
    CreateObject().SetLocalPosition({10, 0, 0}).SetLocalEuler({0, 90, 0}).SetLocalScale({4, 1, -2}).Add<BoxCollider>();
    CreateObject().Add<CapsuleCollider>();
    struct Case {
        Ray ray;
        std::optional<float> distance;
        Vec3 normal;
    };
    // The turned box spans x from 9 to 11 and z from -2 to 2, so a ray from z = -5 meets it after
    // 3, and its mirrored side must not flip the normal. The capsule has a radius of .5 and ends
    // at y = -1 and 1. At y = .8, .3 above the centre of its cap, the surface is .4 deep: 5 - .4 =
    // 4.6, with the normal (0, .3, -.4) / .5. Rays that start inside hit nothing.
    const Case cases[] = {
        {{{10.9f, 0, -5}, kForward}, 3, -kForward},
        {{{11.1f, 0, -5}, kForward}},
        {{{15, 0, 1.9f}, -kRight}, 4, kRight},
        {{{10, 0, 0}, kForward}},
        {{{0, .4f, -5}, kForward}, 4.5f, -kForward},
        {{{0, .8f, -5}, kForward}, 4.6f, {0, .6f, -.8f}},
        {{{.4f, .95f, -5}, kForward}},
        {{{0, -5, 0}, kUp}, 4, -kUp},
        {{{0, -.4f, 0}, kUp}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        const auto hit = Raycast(test.ray);
        ASSERT_EQ(hit.has_value(), test.distance.has_value());
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, *test.distance, 1e-3);
        EXPECT_TRUE(Near(hit->normal, test.normal));
    }
}

TEST_F(ColliderTest, AStretchedMeshGivesPointsAndTextureCoordinatesAllOver) {
    SceneObject& egg = CreateObject().SetLocalPosition({1, 2, 3}).SetLocalEuler({20, 40, 0}).SetLocalScale({1, 3, 2});
    const auto ball = MakeBall(40);
    auto& collider = egg.Add<MeshCollider>();
    collider.SetMesh(ball);
    // Aimed at the very corners, where a ray is most likely to slip through.
    for (const Vertex& vertex : ball->vertices) {
        // Starts at three times the corner's distance from the centre, so the ray comes from
        // outside and meets this corner first.
        const Vec3 point = egg.TransformPoint(vertex.position), from = egg.TransformPoint(vertex.position * 3.f);
        const auto hit = collider.Raycast({from, glm::normalize(point - from)});
        ASSERT_TRUE(hit);
        ASSERT_TRUE(Near(hit->point, point));
        // Texture coordinates are compared only away from the rim of their disc.
        if (glm::distance(vertex.uv, Vec2(.5f)) < .45f) ASSERT_TRUE(Near({hit->uv, 0}, {vertex.uv, 0}));
    }
    EXPECT_FALSE(collider.Raycast({egg.Position(), kUp}));

    for (Vertex& vertex : ball->vertices) vertex.position /= 2.f;
    // The collider must follow the changed mesh: a radius of .5 stretched by 3 is 1.5, and 5 - 1.5
    // = 3.5.
    ball->MarkChanged();
    EXPECT_NEAR(collider.Raycast({egg.Position() + egg.Up() * 5.f, -egg.Up()}).value().distance, 3.5f, 1e-2);
}

TEST_F(ColliderTest, RaysChooseByLayerDistanceAndActivity) {
    auto& far = CreateObject().SetLocalPosition({0, 0, 9}).SetLayer(3).Add<BoxCollider>();
    auto& near = CreateObject().SetLocalPosition({0, 0, 4}).Add<BoxCollider>();
    // A box without any size lies in the ray's way and must not count as a hit.
    CreateObject().SetLocalPosition({0, 0, 2}).SetLocalScale(Vec3(0)).Add<BoxCollider>();
    const Ray ray{Vec3(0), kForward};

    const auto hits = RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.Get(), &near);
    EXPECT_EQ(Raycast(ray, MaskOf(3)).value().collider.Get(), &far);
    near.SetEnabled(false);
    // With the near box disabled, the far one begins at 9 - .5 = 8.5, beyond the limit of 8.
    EXPECT_FALSE(Raycast(ray, kAllLayers, 8));
}

}  // namespace
}  // namespace lark
