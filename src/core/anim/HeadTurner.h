// In a close-up, a sideways drag turns a character round, and any other makes her look up or bow. It also plays single
// clips between her idle ones. It sits beside a scene manager, so that nothing of it outlasts the scene.
#pragma once

#include "engine/gesture/Gestures.h"

namespace lark {

class HeadTurner : public Component {
public:
    Handle<SceneObject> character;

    // The first movement decides what the drag does.
    void Drag(const DragGesture& gesture);

    // She holds the clip's last pose.
    void StopAniPlayOperationAni(const std::string& clip);
    // She idles again after the clip, unless another has been played through this meanwhile.
    void PalyOperationAnimation(const std::string& clip);
    void StopPalyOperationAnimation(const std::string& clip);
    void Idle();

private:
    Routine IdleAfter(float seconds);

    bool mIsDragRotating = false;
    bool mLooksUp = false;
    bool mAniPlayed = false;
    RoutineHandle mReturnToIdle;
};

}  // namespace lark
