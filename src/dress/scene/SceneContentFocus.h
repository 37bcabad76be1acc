// Glides a root up, down and nearer while the figure on it turns, to frame a part of her. It never moves sideways.
// The dress-up, make-up and spa scenes own one each, and start its routine on themselves.
#pragma once

#include "dress/packs/ZimoDressItemInfos.h"
#include "engine/scene/Component.h"

namespace lark {

struct FocusTarget {
    Vec3 position{0};
    Vec3 scale{1};
    float angle = 0;  // of the figure, about the vertical

    static FocusTarget Of(const ZimoDressGlobalCatetoryInfo& category) {
        return {category.focusPos, Vec3(category.focusScale), category.focusAngle};
    }
};

class SceneContentFocus {
public:
    // From 1 to 2 seconds, by how far there is to go.
    static constexpr float kAutoDuration = -1;

    // Takes over from a focus that still runs. `afterStep` may correct the root's place in each frame.
    Routine Run(Handle<SceneObject> root, Handle<SceneObject> figure, FocusTarget target, float duration,
                std::function<void()> afterStep = {});
    // Leaves everything where it stands.
    void Stop();
    bool IsFocusing() const { return mContentIsFocusing; }

private:
    int mLatestRun = 0;
    bool mContentIsFocusing = false;
};

}  // namespace lark
