/*
 * Plays the clip on the press or on the click, as set, at the object's volume times the shared
 * one; at zero, nothing plays.
 */
#include "engine/ui/ClickSound.h"

#include "engine/audio/Mixer.h"

namespace lark {

void ClickSound::OnPress(bool isDown) {
    if (isDown && trigger == Trigger::Press) Play();
}

void ClickSound::OnClick() {
    if (trigger == Trigger::Click) Play();
}

void ClickSound::Play() const {
    const float level = volume * Shared<Settings>().volume;
    if (clip && level > 0) Shared<Mixer>().PlayOneShot(clip, level);
}

}  // namespace lark
