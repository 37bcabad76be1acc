// Plays a sound when its object's touch area is used, while it is enabled.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/TouchArea.h"

namespace lark {

class ClickSound : public Component, public TouchListener {
public:
    enum class Trigger { Click, Press };

    AudioClipRef clip;
    float volume = 1;
    Trigger trigger = Trigger::Click;
};

}  // namespace lark
