/*
 * Shows a press by swapping the sprite where the content names a selected one, and otherwise by
 * scaling, unless isUsingScale is off.
 */
#include "core/widgets/ZimoUISpriteButton.h"

namespace lark {

bool ZimoUISpriteButton::UsingScale() { return !Target() || !contentData || contentData->selectedSprite.empty(); }

void ZimoUISpriteButton::SetPressed(bool pressed) {
    // Stored even when nothing can be shown yet, because Init replays it.
    mIsPressed = pressed;
    if (!Enabled() || !Target()) return;
    if (!UsingScale()) {
        ShowSprite(*target, pressed ? contentData->selectedSprite : contentData->normalSprite);
    } else if (isUsingScale) {
        ShowScale();
    }
}

void ZimoUISpriteButton::Init() {
    AdoptTargetSprite();
    SetPressed(mIsPressed);
}

}  // namespace lark
