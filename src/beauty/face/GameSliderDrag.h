// The thumb of a slider within a scrolling list: a sideways drag moves the slider, any other the list.
#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace lark {

class GameSliderDrag : public Component {
public:
    // The thumb's way, from the slider's left end.
    static constexpr float kStart = 12, kTravel = 280;

    Handle<Slider> slider;
    Handle<ScrollView> scrollView;

    void OnDragThumb(Vec2 deltaPixels);
    // Puts the thumb where the slider's value says.
    void OnSliderValueChange();

protected:
    void OnFirstFrame() override;

private:
    bool mScrolled = false;
};

}  // namespace lark
