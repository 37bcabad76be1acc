// Holds and steps the tweens that the functions of Tween.h start. Shared.
#pragma once

#include <functional>
#include <list>

#include "engine/tween/Tween.h"

namespace lark {

struct RunningTween {
    enum class Kind { Move, Scale, Rotate, Value };
    // Shows the state that lies so far along; some easings go beyond 0..1.
    using Show = std::function<void(float amount)>;

    Handle<SceneObject> object;  // empty once the tween is over
    Kind kind;
    TweenOptions options;
    std::function<Show()> begin;  // called when the delay is over, to take the starting values
    Show show;
    float elapsed = 0;
    bool paused = false;
};

class TweenRunner : public Tracked {
public:
    TweenRunner();

    void Start(RunningTween tween);

    template <class Visitor>
    void ForEachOf(const SceneObject& object, Visitor visit) {
        for (RunningTween& tween : mTweens) {
            if (tween.object == &object) visit(tween);
        }
    }

private:
    void Step();

    std::list<RunningTween> mTweens;  // a list, as a tween's callbacks may start others
};

}  // namespace lark
