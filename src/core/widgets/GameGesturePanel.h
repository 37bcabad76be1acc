// The row of gesture hints, which closes its ranks as the child learns them. It lives in the main level.
#pragma once

#include <map>

#include "core/ZimoGestureType.h"
#include "engine/scene/Component.h"

namespace lark {

class GameGesturePanel : public Component {
public:
    std::vector<ZimoGestureType> gestureTypes;
    std::vector<Handle<SceneObject>> gestureIconTranses;  // in the same order
    float gestureIconSpacing = 110;

    // Shows these hints and no others.
    void ResetShowedGestureTypes(const std::vector<ZimoGestureType>& types = {});
    void HideGestureIcon(ZimoGestureType type);
    const std::map<ZimoGestureType, Handle<SceneObject>>& GestureIconMaps();
    void ResetGestureIconPositions();
    static Routine MoveGestureIcon(Handle<SceneObject> icon, Vec3 target);

private:
    Handle<SceneObject> IconOf(ZimoGestureType type);

    std::map<ZimoGestureType, Handle<SceneObject>> mGestureIconMaps;
};

}  // namespace lark
