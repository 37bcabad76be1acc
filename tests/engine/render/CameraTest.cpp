/*
 * Takes one world point to the screen and back, along a ray and through the matrices, and expects
 * the same place each way, in perspective and orthographic.
 */
#include "engine/render/Camera.h"

#include "support/Near.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgree) {
    // The scale of 3 must not affect the camera's distances.
    auto& camera =
        CreateObject().SetLocalPosition({0, 1, 4}).SetLocalEuler({10, 180, 0}).SetLocalScale(Vec3(3)).Add<Camera>();
    const Vec3 point(.4f, .8f, 1);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_LT(screen.x, camera.PixelWidth() / 2) << "looking along -z, +x is to the left";
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), point));

        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_TRUE(Near(ray.At(glm::distance(ray.origin, point)), point));
        // Rays begin on the near plane, and a screen point's z is its depth in world units.
        EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.nearClip, 1e-4);

        const Vec4 clip = camera.Projection() * camera.WorldToView() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is brought to the viewport's 0 to 1.
        EXPECT_TRUE(Near({Vec2(clip) / clip.w * .5f + .5f, screen.z}, camera.WorldToViewportPoint(point)));
    }
}

}  // namespace
}  // namespace lark
