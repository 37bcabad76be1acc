/*
 * Turns a track's notes into a sorted list of strokes and releases, then has FluidSynth render the
 * stretch of sound between one event and the next. One synthesiser serves successive tracks on a
 * single channel, so Play sets the program and filter anew and silences the channel at the end.
 */
#include "bake/sound/Sampler.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace lark::bake {
namespace {

constexpr int kChannel = 0;
constexpr int kDrumBank = 128;
constexpr float kCentsPerOctave = 1200;
constexpr double kTailSeconds = 3;

struct KeyEvent {
    size_t frame;
    int velocity;  // 0 lets the key go, and sorts before a new stroke at the same moment
    int key;

    auto operator<=>(const KeyEvent&) const = default;  // NOLINT(modernize-use-nullptr): the comparison's own zero
};

// The delay grows from nothing on the beat to the full swing halfway, then shrinks again: with a
// swing of 0.25, beat 2.5 sounds at 2.75 and beat 2.25 at 2.375. Up to that swing, later beats
// stay later.
double SwungSeconds(const Score& score, double beat) {
    const double lateness = 1 - std::abs(2 * (beat - std::floor(beat)) - 1);
    return score.SecondsAt(beat + score.swing * lateness);
}

std::vector<KeyEvent> Perform(const Track& track, const Score& score) {
    std::vector<KeyEvent> events;
    // Seeded alike on each call, so a track is played the same way every time.
    std::minstd_rand touch;
    for (auto note = track.notes.begin(); note != track.notes.end(); ++note) {
        const double start = SwungSeconds(score, note->beat);
        double end = std::lerp(start, SwungSeconds(score, note->beat + note->beats), track.hold);
        end += track.instrument.IsDrum() ? kTailSeconds : track.instrument.ringSeconds;
        // The key's next stroke ends this note, or the late release would cut the new note off.
        // Notes at the same beat are passed over.
        const auto again = std::find_if(note + 1, track.notes.end(), [&](const Note& later) {
            return later.key == note->key && later.beat > note->beat;
        });
        if (again != track.notes.end()) end = std::min(end, SwungSeconds(score, again->beat));

        // A player leans on the beat, and never strikes twice quite alike.
        const int lean = note->beat == std::floor(note->beat) ? 2 : -3;
        // The random part is -3 to 3, so 85 becomes 84 to 90 on the beat and 79 to 85 off it. The
        // clamp keeps a stroke from reaching 0, which would be a release.
        const int velocity = note->velocity + lean + static_cast<int>(touch() % 7) - 3;
        events.push_back({FramesIn(start), std::clamp(velocity, 1, 127), note->key});
        events.push_back({FramesIn(end), 0, note->key});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

Sampler::Sampler() : mSettings(new_fluid_settings(), delete_fluid_settings), mSynth(nullptr, delete_fluid_synth) {
    fluid_settings_setnum(mSettings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(mSettings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* feature : {"synth.lock-memory", "synth.reverb.active", "synth.chorus.active"}) {
        fluid_settings_setint(mSettings.get(), feature, 0);
    }
    mSynth.reset(new_fluid_synth(mSettings.get()));
    mFont = mSynth ? fluid_synth_sfload(mSynth.get(), kSoundFontPath, 0) : FLUID_FAILED;
    if (mFont == FLUID_FAILED) throw std::runtime_error(std::string("cannot load the sound font ") + kSoundFontPath);
}

Signal Sampler::Play(const Track& track, const Score& score) {
    fluid_synth_t* synth = mSynth.get();
    const int bank = track.instrument.IsDrum() ? kDrumBank : 0;
    if (fluid_synth_program_select(synth, kChannel, mFont, bank, track.instrument.program) == FLUID_FAILED) {
        throw std::runtime_error("the sound font has no " + std::string(track.instrument.name));
    }
    // The filter's cutoff is shifted in cents, so two octaves mellower is -2400.
    fluid_synth_set_gen(synth, kChannel, GEN_FILTERFC, -kCentsPerOctave * track.instrument.mellowOctaves);
    const auto events = Perform(track, score);
    Signal signal;
    if (events.empty()) return signal;
    signal.Resize(events.back().frame + FramesIn(kTailSeconds));

    size_t done = 0;
    const auto renderUpTo = [&](size_t frame) {
        fluid_synth_write_float(synth, static_cast<int>(frame - done), signal.sides[0].data() + done, 0, 1,
                                signal.sides[1].data() + done, 0, 1);
        done = frame;
    };
    for (const KeyEvent& event : events) {
        renderUpTo(event.frame);
        // FluidSynth takes a stroke of velocity 0 as a release.
        fluid_synth_noteon(synth, kChannel, event.key, event.velocity);
    }
    renderUpTo(signal.Frames());
    fluid_synth_all_sounds_off(synth, kChannel);
    return signal;
}

}  // namespace lark::bake
