// Plays tracks on the sound font's instruments. Each rendering owns one, and it loads only the samples that it plays.
#pragma once

#include <fluidsynth.h>

#include <memory>

#include "bake/sound/Score.h"
#include "bake/sound/Signal.h"

namespace lark::bake {

constexpr const char* kSoundFontPath = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

class Sampler {
public:
    Sampler();

    // The track alone and dry, with the ring of its last note.
    Signal Play(const Track& track, const Score& score);

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> mSettings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> mSynth;
    int mFont = 0;
};

}  // namespace lark::bake
