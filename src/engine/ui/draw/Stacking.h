// How widgets and touch areas lie before a camera: their order, and what the panels above them do to them.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rects.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace lark {

// The joint effect of an object's panels.
struct PanelEffect {
    int depth = 0;
    float alpha = 1;
    int queue = kTransparentQueue;
    std::optional<Rect> clip;  // in viewport units

    bool IsInvisible() const { return alpha < .002f || (clip && IsEmpty(*clip)); }
};

PanelEffect PanelEffectOn(const SceneObject& object, const Camera& camera);

// A local rectangle's corners in viewport units; none when one lies behind the camera.
std::optional<Corners> ViewportCorners(const SceneObject& object, const Rect& local, const Camera& camera);

template <class T>
struct Stacked {
    T* component;
    int depth;
    PanelEffect panels;
};

// The running components on those layers that no panel hides, from back to front. T is Widget or TouchArea.
template <class T>
std::vector<Stacked<T>> StackOf(const Camera& camera, LayerMask layers);

}  // namespace lark
