/*
 * Keeps a value from 0 to 1 in step with the finger, the fill and the thumb. Presses on the track
 * and drags on either area go through ValueUnderFinger to SetValue, which clamps, updates what is
 * shown and notifies. The thumb's own area is subscribed on the first frame.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Rects.h"
#include "engine/ui/Pointer.h"

namespace lark {

void Slider::SetValue(float value) {
    // Compares with the clamped value, so dragging on past an end does not notify again.
    const bool changed = std::exchange(mValue, Clamp01(value)) != Clamp01(value);
    ShowValue();
    if (changed && mNotifies) onChange(*this);
}

void Slider::OnFirstFrame() {
    if (const Handle<TouchArea> grip = thumb ? thumb->Get<TouchArea>() : nullptr) {
        grip->onPress.Subscribe(this, &Slider::OnThumbPress);
        grip->onDrag.Subscribe(this, &Slider::OnDrag);
    }
    ShowValue();
    // Values set before this stay silent; the call below reports the outcome once.
    mNotifies = true;
    onChange(*this);
}

void Slider::OnPress(bool isDown) {
    if (!isDown) return onDragFinished();
    mGrabOffset = 0;
    SetValue(ValueUnderFinger());
}

void Slider::OnThumbPress(bool isDown) {
    if (!isDown) return onDragFinished();
    // Taken at .53 while the value is .5, this is -.03, which OnDrag adds back.
    mGrabOffset = mValue - ValueUnderFinger();
}

void Slider::OnDrag(Vec2 deltaPixels) {
    if (IsRunning()) SetValue(ValueUnderFinger() + mGrabOffset);
}

Rect Slider::Track() const {
    const Handle<Widget> widget = Object().Get<Widget>();
    return widget ? widget->LocalRect() : Rect{};
}

float Slider::ValueUnderFinger() const {
    const Rect track = Track();
    const auto point = ScreenToLocal(Object(), Shared<Pointer>().Current().position);
    if (!point || IsEmpty(track)) return mValue;
    const float along = ((*point - track.Min()) / track.Size())[Axis()];
    return IsReversed() ? 1 - along : along;
}

void Slider::ShowValue() {
    if (fill) fill->fillAmount = mValue;
    if (!thumb) return;
    Vec3 place(PointIn(Track(), Vec2(IsReversed() ? 1 - mValue : mValue)), 0);
    // The thumb's position is relative to its own parent, which need not be the slider.
    if (const Handle<SceneObject> holder = thumb->Parent(); holder && holder != &Object()) {
        place = holder->InverseTransformPoint(Object().TransformPoint(place));
    }
    Vec3 position = thumb->LocalPosition();
    position[Axis()] = place[Axis()];
    thumb->SetLocalPosition(position);
}

}  // namespace lark
