/*
 * Splits drags on a slider's thumb between the slider and the list around it. A sideways drag only
 * sets the slider's value; the slider's change event then places the thumb, so both stay in step
 * however the value changes.
 */
#include "beauty/face/GameSliderDrag.h"

#include "engine/ui/Pointer.h"

namespace lark {
namespace {

Vec2 LocalDistance(const SceneObject& object, Vec2 pixels) {
    // Converting the origin too and subtracting it cancels the object's own offset, leaving a
    // distance instead of a position.
    return ScreenToLocal(object, pixels).value_or(Vec2(0)) - ScreenToLocal(object, Vec2(0)).value_or(Vec2(0));
}

}  // namespace

void GameSliderDrag::OnFirstFrame() {
    slider->onChange.Subscribe(this, [this](Slider&) { OnSliderValueChange(); });
    Object().Get<TouchArea>()->onDrag.Subscribe(this, &GameSliderDrag::OnDragThumb);
    // A list moved by a thumb comes to rest on whole rows once the finger lifts.
    Object().Get<TouchArea>()->onPress.Subscribe(this, [this](bool down) {
        if (!down && std::exchange(mScrolled, false)) scrollView->RestrictWithinBounds(false);
    });
}

void GameSliderDrag::OnDragThumb(Vec2 deltaPixels) {
    if (std::abs(deltaPixels.y) >= std::abs(deltaPixels.x)) {
        scrollView->MoveRelative({0, LocalDistance(scrollView->Object(), deltaPixels).y});
        scrollView->RestrictWithinBounds(true);
        mScrolled = true;
    } else {
        // A drag of 28 local units adds 28 / 280, or .1, to the value.
        slider->SetValue(slider->Value() + LocalDistance(slider->Object(), deltaPixels).x / kTravel);
    }
}

void GameSliderDrag::OnSliderValueChange() {
    Object().SetLocalPosition({kStart + slider->Value() * kTravel, Object().LocalPosition().y, 0});
}

}  // namespace lark
