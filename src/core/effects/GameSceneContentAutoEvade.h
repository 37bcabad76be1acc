// Moves a 3D root aside so that it stays clear of a UI panel, whose clip animates "evadedOffset".
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class Camera;

class GameSceneContentAutoEvade : public Component {
public:
    bool evadedHorizontally = false, evadedVertically = false;
    Vec2 evadedOffset{0};  // in viewport units

    const Handle<SceneObject>& EvadedRootTrans() const { return evadedRootTrans; }
    // Where the root stands now is where it returns to. Without one, this object is the root.
    void SetEvadedRootTrans(Handle<SceneObject> root);

    PropertySetter FindProperty(std::string_view name) override;

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    Handle<SceneObject> evadedRootTrans;
    Vec3 mEvadedRootOriginPos{0}, mEvadedRootOriginViewportPoint{0};
    Vec2 mLastOffset{0};
    Handle<Camera> mEvadedRootInCamera;
};

}  // namespace lark
