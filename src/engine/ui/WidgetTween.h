// Tweens that live on an object as components and play while enabled, on unscaled time. One that plays once disables
// itself at its end.
#pragma once

#include "engine/math/Ease.h"
#include "engine/scene/Component.h"

namespace lark {

class WidgetTween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Style style = Style::Once;
    Ease ease = Ease::InOutSine;
    float duration = 1;
    float delay = 0;

    // Both go on from where it stands.
    void PlayForward();
    void PlayReverse();
    void ResetToBeginning();

    Event<> onFinished;

protected:
    // Shows the value that lies so far from `from` to `to`; some easings go beyond 0..1.
    virtual void Show(float amount) = 0;
    void LateUpdate() override;

    template <class T, class Value>
    static T& Restart(SceneObject& object, float duration, Value from, Value to);

private:
    float mProgress = 0;
    float mDirection = 1;
    float mWaited = 0;
};

class PositionTween : public WidgetTween {
public:
    Vec3 from{0}, to{0};
    // From the present value, with the tween that the object has or a new one; so too below.
    static PositionTween& Begin(SceneObject& object, float duration, Vec3 to);

private:
    void Show(float amount) override;
};

class ScaleTween : public WidgetTween {
public:
    Vec3 from{1}, to{1};
    static ScaleTween& Begin(SceneObject& object, float duration, Vec3 to);

private:
    void Show(float amount) override;
};

class RotationTween : public WidgetTween {
public:
    Vec3 from{0}, to{0};  // Euler angles
    static RotationTween& Begin(SceneObject& object, float duration, Vec3 to);

private:
    void Show(float amount) override;
};

// Of the object's panel or widget.
class AlphaTween : public WidgetTween {
public:
    float from = 1, to = 1;
    static AlphaTween& Begin(SceneObject& object, float duration, float to);

private:
    void Show(float amount) override;
};

class ColorTween : public WidgetTween {
public:
    Color from, to;
    static ColorTween& Begin(SceneObject& object, float duration, Color to);

private:
    void Show(float amount) override;
};

}  // namespace lark
