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

    float Value() const { return mValue; }
    void SetValue(float value);

    // Once on the first frame, and from then on at every change.
    Event<Slider&> onChange;
    Event<> onDragFinished;

    void OnPress(bool isDown) override;
    void OnDrag(Vec2 deltaPixels) override;

protected:
    void OnFirstFrame() override;

private:
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    Rect Track() const;
    // Beyond 0..1 past the track's ends.
    float ValueUnderFinger() const;
    void OnThumbPress(bool isDown);
    void ShowValue();

    float mValue = 0;
    float mGrabOffset = 0;  // a thumb that is taken by its edge does not jump
    bool mNotifies = false;
};

}  // namespace lark
