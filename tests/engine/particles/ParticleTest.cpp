/*
 * Steps particle systems and trails by known times and checks how many particles live, where they
 * are and which pixels they cover. The first tests read the particles themselves or the hits
 * reported to onCollision. The picture tests render through an orthographic camera and probe
 * single pixels, whose places follow from ten pixels to a unit.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace lark {
namespace {

using ParticleTest = WorldTest;

TEST_F(ParticleTest, APuffEmitsForItsDurationAndThenDiesOut) {
    auto& puff = CreateObject().Add<ParticleSystem>();
    puff.settings = {.loop = false, .playOnEnable = false, .rate = 8, .bursts = {{0, 5}, {.5f, 3}}, .lifetime{2}};
    RunFor(1);
    EXPECT_FALSE(puff.IsAlive());

    puff.Play();
    // The burst of 5 at the start and 8 * .25 = 2 by the rate make 7.
    world->Step(.25f);
    EXPECT_EQ(puff.Particles().size(), 7u);
    // This one step passes both the second burst and the end of emission: 8 by the rate in one
    // second and 5 + 3 in bursts make 16, none of them older than 2 yet.
    world->Step(1.25f);
    EXPECT_EQ(puff.Particles().size(), 16u);
    EXPECT_FALSE(puff.IsPlaying());
    // Three seconds outlast a lifetime of 2, so the particles survive only if a pause stops their
    // ageing. Stop lets it go on without emitting more.
    puff.Pause();
    RunFor(3);
    EXPECT_TRUE(puff.IsAlive());
    puff.Stop();
    RunFor(2.1f);
    EXPECT_FALSE(puff.IsAlive());
}

TEST_F(ParticleTest, GravityPullsDownTheWorldAtTheObjectsScale) {
    for (const bool worldSpace : {false, true}) {
        auto& drip = CreateObject().SetLocalEuler({40, 70, 10}).SetLocalScale(Vec3(3)).Add<ParticleSystem>();
        drip.settings = {.worldSpace = worldSpace, .rate = 0, .lifetime{5}, .gravity{0, -2, 0}};
        drip.Emit(1);
        RunFor(1);
        const Vec3 position = drip.Particles().at(0).position;
        // Half of 2 * 1 * 1, times the scale of 3, is 3 units straight down despite the object's
        // rotation. Without worldSpace the positions are the object's own and must be transformed
        // first.
        EXPECT_TRUE(Near(worldSpace ? position : drip.Object().TransformPoint(position), {0, -3, 0}, .1f));
    }
}

TEST_F(ParticleTest, AFastShowerHitsAThinWallAndEndsThere) {
    auto& wall = CreateObject().SetLocalPosition({0, 0, 2}).SetLocalScale({9, 9, 1}).Add<MeshCollider>();
    // A quad has no thickness, so a hit is found only by testing the whole way of a step, not the
    // place where it ends.
    wall.SetMesh(Mesh::Quad());
    auto& shower = CreateObject().SetLocalScale(Vec3(.1f)).Add<ParticleSystem>();
    shower.settings = {
        .loop = false, .rate = 100, .shape = ParticleSettings::Shape::Cone, .speed{300}, .collidesWith = kAllLayers};
    int count = 0;
    shower.onCollision.Subscribe(&wall, [&](const std::vector<ParticleHit>& hits) {
        count += int(hits.size());
        for (const ParticleHit& hit : hits) EXPECT_NEAR(hit.point.z, 2, 1e-3);
    });
    RunFor(1.2f);
    // One second at a rate of 100, with each particle hitting once because the hit ends it.
    EXPECT_NEAR(count, 100, 1);
    EXPECT_FALSE(shower.IsAlive());
}

// One unit is ten pixels, and the origin is at pixel (50, 50).
class EffectPictureTest : public EngineTest {
protected:
    EffectPictureTest() {
        camera.orthographic = true;
        // Half the height of the view in units: 10 units on 100 pixels.
        camera.orthographicSize = 5;
    }
    Image Picture() { return Shared<Graphics>().Capture({camera}, 100, 100); }

    Camera& camera = CreateObject().SetLocalPosition({0, 0, -5}).Add<Camera>();
};

TEST_F(EffectPictureTest, ParticlesPlacedByHandFaceTheCameraAndScaleWithTheirObject) {
    // A quad that turned with its object would be seen edge-on here and cover nothing.
    auto& sparkle = CreateObject().SetLocalEuler({90, 0, 0}).SetLocalScale(Vec3(2)).Add<ParticleSystem>();
    sparkle.SetMaterial(Material::Make(Shader::kUnlitAlpha));
    sparkle.Particles() = {{.position{1, 0, 0}, .color{1, 0, 0, .5f}}, {.position{-1, 0, 0}, .age = 1}};
    const Image picture = Picture();
    // The scale of 2 puts the centre 2 units to the right, at pixel 70, and makes the quad reach
    // from 60 to 80. The second particle would be around pixel 30, but its age keeps it from being
    // drawn.
    EXPECT_TRUE(Near(picture.At(78, 58), {1, 0, 0, .5f}));
    EXPECT_EQ(picture.At(82, 58).a, 0);
    EXPECT_EQ(picture.At(30, 50).a, 0);
}

TEST_F(EffectPictureTest, ATrailFadesAlongTheWayAndCatchesUp) {
    auto& trail = CreateObject().Add<Trail>();
    trail.automatic = true;
    trail.StartTrail(.5f, 0);
    for (int frame = 0; frame <= 60; ++frame) {
        trail.Object().SetLocalPosition({-4 + frame * 8 / 60.f, 0, 0});
        Frames();
    }
    const Image picture = Picture();
    // The head is at x = 4, pixel 90, and half a second at 8 units a second reaches back 4 units
    // to pixel 50. Pixel 80 is a quarter of the way along, so .75 * 255 = 191 is left; pixel 60
    // has .25 * 255 = 64, and 45 lies beyond the tail.
    EXPECT_NEAR(picture.At(80, 55).a, 191, 12);
    EXPECT_NEAR(picture.At(60, 55).a, 64, 12);
    EXPECT_EQ(picture.At(45, 55).a, 0);
    // The object now rests for longer than the trail's .5 s.
    RunFor(.6f);
    EXPECT_EQ(Picture().At(80, 55).a, 0);
}

}  // namespace
}  // namespace lark
