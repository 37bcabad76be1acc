// Plays a sound when its object's touch area is used, while it is enabled.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/TouchArea.h"

namespace lark {

class ClickSound : public Component, public TouchListener {
public:
    enum class Trigger { Click, Press };

    // Shared; it holds for every click sound.
    struct Settings {
        float volume = 1;
    };

    AudioClipRef clip;
    float volume = 1;
    Trigger trigger = Trigger::Click;

    void OnPress(bool isDown) override;
    void OnClick() override;

private:
    void Play() const;
};

}  // namespace lark
