// A value from 0 to 1 that touches on its object's touch area, or on its thumb's, set along the object's widget.
#pragma once

#include "engine/ui/SpriteWidget.h"
#include "engine/ui/TouchArea.h"

namespace lark {

class Slider : public Component, public TouchListener {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    Handle<SceneObject> thumb;
    Handle<SpriteWidget> fill;  // optional; its fill amount follows the value

    float Value() const;
    void SetValue(float value);

    // Once on the first frame, and from then on at every change.
    Event<Slider&> onChange;
    Event<> onDragFinished;
};

}  // namespace lark
