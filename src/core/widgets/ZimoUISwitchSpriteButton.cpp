/*
 * Picks one of four sprite names from the on state and the press, and falls back to scaling when
 * the present state has no selected sprite.
 */
#include "core/widgets/ZimoUISwitchSpriteButton.h"

namespace lark {

// SpriteFor dereferences contentData, so the null test must come before it.
bool ZimoUISwitchSpriteButton::UsingScale() { return !Target() || !contentData || SpriteFor(true).empty(); }

void ZimoUISwitchSpriteButton::SetPressed(bool pressed) {
    mIsPressed = pressed;
    if (!Enabled() || !Target()) return;
    if (UsingScale()) {
        ShowScale();
    } else {
        ShowSprite(*target, SpriteFor(pressed));
    }
}

void ZimoUISwitchSpriteButton::Init() {
    AdoptTargetSprite();
    SetIsOn(isOn);
}

void ZimoUISwitchSpriteButton::SetIsOn(bool on) {
    isOn = on;
    // Scaling leaves the sprite alone, so the new state's resting sprite is set first; SetPressed
    // alone would then keep the old look.
    if (Enabled() && Target() && contentData) ShowSprite(*target, SpriteFor(false));
    SetPressed(mIsPressed);
}

const std::string& ZimoUISwitchSpriteButton::SpriteFor(bool pressed) const {
    if (isOn) return pressed ? contentData->selectedSprite : contentData->normalSprite;
    return pressed ? contentData->offSelectedSprite : contentData->offNormalSprite;
}

}  // namespace lark
