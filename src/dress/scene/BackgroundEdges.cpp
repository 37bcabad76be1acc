/*
 * Remembers at which screen heights the background's upper and lower edges stood, and later shifts
 * a root when one of them has moved inward. Measure has to run first, and the root must carry the
 * background with it.
 */
#include "dress/scene/BackgroundEdges.h"

#include "core/ZimoGlobalDefs.h"

namespace lark {

void BackgroundEdges::Measure(Handle<Camera> camera, Handle<Widget> background, float edgeRatio) {
    mCamera = std::move(camera);
    mBackground = std::move(background);
    mBackgroundEdgeRatio = edgeRatio;
    if (!mCamera || !mBackground) return;
    mBackgroundUpperEdgeScreenPosY = ScreenY(EdgePoint(1));
    mBackgroundLowerEdgeScreenPosY = ScreenY(EdgePoint(-1));
}

// side is 1 for the upper edge and -1 for the lower: with a height of 1000 and a ratio of 0.9 the
// points lie 450 above and below the object's origin.
Vec3 BackgroundEdges::EdgePoint(float side) const {
    return mBackground->Object().TransformPoint(kUp * (side * mBackgroundEdgeRatio * mBackground->size.y / 2));
}

void BackgroundEdges::Fit(const Handle<SceneObject>& root) const {
    if (!mCamera || !mBackground || !root) return;
    const auto pin = [&](Vec3 edge, float screenY) {
        // The screen height is turned into a world height at the edge's own depth, because the
        // root is moved in world units.
        const Vec3 limit = ZimoGlobalDefs::GetWorldPos(*mCamera, {mCamera->PixelWidth() / 2, screenY}, edge.z);
        root->SetPosition(root->Position() + kUp * (limit.y - edge.y));
    };
    // The upper edge is tested first, and one call corrects only one edge.
    if (const Vec3 upper = EdgePoint(1); ScreenY(upper) < mBackgroundUpperEdgeScreenPosY) {
        pin(upper, mBackgroundUpperEdgeScreenPosY);
    } else if (const Vec3 lower = EdgePoint(-1); ScreenY(lower) > mBackgroundLowerEdgeScreenPosY) {
        pin(lower, mBackgroundLowerEdgeScreenPosY);
    }
}

}  // namespace lark
