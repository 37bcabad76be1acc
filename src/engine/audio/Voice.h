// One playing of a clip, as the game's clock has it. The sound card only follows, so the game behaves alike with and
// without one. Whoever started it shares it with the Mixer.
#pragma once

#include <cmath>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace lark {

struct Voice {
    AudioClipRef clip;
    double startTime = 0;  // when the clip's beginning was, on the Mixer's clock
    bool loop = false;
    float volume = 1;
    bool stopped = false;
    std::optional<float> lead;  // how far the output was ahead in the last frame; none when nothing is put out

    bool IsOver(double now) const { return stopped || (!loop && now - startTime >= clip->PreciseLength()); }
    double Position(double now) const { return std::fmod(now - startTime, clip->PreciseLength()); }
};

using VoiceRef = std::shared_ptr<Voice>;

}  // namespace lark
