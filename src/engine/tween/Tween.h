// Moves, turns and scales objects over time. A tween rests while its object is inactive and dies with it; a new one
// replaces the object's running tween of the same kind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/scene/Component.h"

namespace lark {

struct TweenOptions {
    enum class Loop { Once, Repeat, PingPong };

    float seconds = 1;
    Ease ease = Ease::OutExpo;
    float delay = 0;
    bool local = false;  // positions and angles are in the parent's space
    bool unscaledTime = false;
    Loop loop = Loop::Once;
    Handle<SceneObject> lookAt;  // faced all along a move

    // At the end, unless it was stopped: the function is called, and the message sent to the target or the object.
    std::function<void()> onComplete;
    std::string completeMessage;
    Handle<SceneObject> completeTarget;
};

namespace Tween {

void MoveTo(SceneObject& object, Vec3 position, TweenOptions options = {});
void MoveFrom(SceneObject& object, Vec3 position, TweenOptions options = {});
// A smooth curve through the points, from the first on.
void MoveAlong(SceneObject& object, std::vector<Vec3> path, TweenOptions options = {});
void ScaleTo(SceneObject& object, Vec3 scale, TweenOptions options = {});
void ScaleFrom(SceneObject& object, Vec3 scale, TweenOptions options = {});
void RotateTo(SceneObject& object, Vec3 euler, TweenOptions options = {});
// Runs beside the object's other tweens.
void Value(SceneObject& object, float from, float to, std::function<void(float)> apply, TweenOptions options = {});

// Called every frame, these ease toward a world point that may move, and lag about that many seconds behind it.
void MoveUpdate(SceneObject& object, Vec3 position, float seconds);
void LookUpdate(SceneObject& object, Vec3 target, float seconds);

void Stop(SceneObject& object);
void Pause(SceneObject& object);
void Resume(SceneObject& object);
bool IsRunning(const SceneObject& object);

}  // namespace Tween

// A named list of world points, laid out in a level.
class TweenPath : public Component {
public:
    // Empty when no enabled path bears that name.
    static std::vector<Vec3> Find(const std::string& name);

    std::string pathName;
    std::vector<Vec3> points;
};

}  // namespace lark
