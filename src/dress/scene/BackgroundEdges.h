// Keeps a backdrop that moves with the scene's content from uncovering the top or the bottom of the screen: neither
// edge may come further in than where it was measured. The scene owns it.
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"

namespace lark {

class BackgroundEdges {
public:
    // The ratio is the part of the backdrop's height that counts.
    void Measure(Handle<Camera> camera, Handle<Widget> background, float edgeRatio);
    // Moves the root up or down as far as it takes. Nothing once the backdrop is gone.
    void Fit(const Handle<SceneObject>& root) const;

private:
    // 1 is the upper edge and -1 the lower.
    Vec3 EdgePoint(float side) const;
    float ScreenY(Vec3 point) const { return mCamera->WorldToScreenPoint(point).y; }

    Handle<Camera> mCamera;
    Handle<Widget> mBackground;
    float mBackgroundEdgeRatio = 1;
    float mBackgroundUpperEdgeScreenPosY = 0, mBackgroundLowerEdgeScreenPosY = 0;
};

}  // namespace lark
