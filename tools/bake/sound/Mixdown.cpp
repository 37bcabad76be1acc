#include "bake/sound/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <stdexcept>

#include "bake/sound/Sampler.h"

namespace lark::bake {
namespace {

using std::numbers::pi;

// Leaves room for the encoder's overshoot and for an effect on top of the music.
constexpr float kCeiling = 0.65f;
constexpr float kKnee = 0.48f;
// Rounding off more than this would be heard, so a sound with sharper peaks stays quieter instead.
constexpr float kHighestRoundedPeak = 0.8f;
constexpr float kSilence = 1e-6f;

// A state-variable filter, which stays stable while its centre sweeps.
class BandPass {
public:
    double Filter(double sample, double hz, double resonance) {
        const double g = std::tan(pi * hz / kSampleRate);
        const double band = (g * (sample - mLow) + mBand) / (1 + g * (g + 1 / resonance));
        mBand = 2 * band - mBand;
        mLow += 2 * g * band;
        return band / resonance;
    }

private:
    double mBand = 0, mLow = 0;
};

// From -1 to 1. The standard's distributions differ between libraries; its engines do not.
double Draw(std::minstd_rand& random) { return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1; }

// Attack and release are quarter sines, so noise whose release overlaps its own attack loops at constant power.
double Envelope(const Layer& layer, double seconds) {
    const auto ramp = [](double share) { return std::sin(pi / 2 * std::min(share, 1.0)); };
    const double left = layer.length - seconds;
    const double fall = layer.release > 0 ? ramp(left / layer.release) : std::pow(left / layer.length, 3);
    const double wobble = 0.65 + 0.35 * std::cos(2 * pi * layer.wobbleHz * seconds);
    return ramp(seconds / layer.attack) * fall * wobble;
}

Signal Synthesise(const Layer& layer, std::minstd_rand& random) {
    Signal signal;
    signal.Resize(FramesIn(layer.start + layer.spread + layer.length) + 2);
    const double variety = layer.count > 1 ? 1 : 0;
    for (int grain = 0; grain < layer.count; ++grain) {
        const double delay = layer.spread * (grain + variety * (Draw(random) + 1) / 2) / layer.count;
        const double pitch = std::exp2(variety * 0.55 * Draw(random));
        const double strength = 1 + variety * 0.5 * Draw(random);
        const size_t first = FramesIn(layer.start + delay);
        BandPass filters[2];
        double phase = 0;
        for (size_t i = 0; i < FramesIn(layer.length); ++i) {
            const double seconds = static_cast<double>(i) / kSampleRate;
            const double hz = pitch * layer.fromHz * std::pow(layer.toHz / layer.fromHz, seconds / layer.length);
            double sample = std::sin(phase += 2 * pi * hz / kSampleRate);
            if (layer.isNoise) {
                sample = Draw(random);
                for (BandPass& filter : filters) sample = filter.Filter(sample, hz, layer.resonance);
            }
            signal.sides[0][first + i] += static_cast<float>(sample * strength * Envelope(layer, seconds));
        }
    }
    signal.sides[1] = signal.sides[0];
    return signal;
}

}  // namespace

Signal MixDown(const Score& score) {
    Signal mix;
    std::optional<Sampler> sampler;
    for (const Track& track : score.tracks) {
        if (!sampler) sampler.emplace();
        const Signal stem = sampler->Play(track, score);
        const float loudness = stem.Loudness();
        if (loudness < kSilence) throw std::runtime_error(score.name + ": track '" + track.name + "' is silent");
        mix.Add(stem, GainOf(track.levelDb) / loudness, static_cast<float>(track.pan));
    }
    std::minstd_rand random;
    for (const Layer& layer : score.layers) {
        const Signal stem = Synthesise(layer, random);
        mix.Add(stem, GainOf(layer.levelDb) / stem.Loudness());
    }

    mix.AddReverb(static_cast<float>(score.reverb));
    if (!score.isStereo) mix.MixToMono();
    if (score.loops) {
        mix.FoldIntoLoop(FramesIn(score.Seconds()));
    } else {
        mix.TrimTail(score.isStereo ? FramesIn(score.Seconds()) : 0);
    }
    mix.Scale(std::min(GainOf(score.loudnessDb) / mix.Loudness(), kHighestRoundedPeak / mix.Peak()));
    mix.RoundPeaks(kKnee, kCeiling);
    return mix;
}

}  // namespace lark::bake
