/*
 * Holds the operations on two-sided sound from which a mix is built: adding, measuring,
 * reverberating, looping and limiting. All but the measurements change the signal in place, and
 * both sides are resized together because loops over one length index both. Loudness is a measure
 * of the strong passages rather than a plain average, so levels set by it ignore pauses.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace lark::bake {
namespace {

// A constant far below hearing keeps decaying filters away from denormal numbers, which are very slow.
constexpr float kDenormalGuard = 1e-18f;

// The cursor marks the oldest sample, which is the next to be overwritten, so reading before
// pushing gives a delay of the full length.
class DelayLine {
public:
    explicit DelayLine(size_t frames) : mSamples(frames) {}

    float Oldest() const { return mSamples[mCursor]; }
    void Push(float sample) {
        mSamples[mCursor] = sample;
        if (++mCursor == mSamples.size()) mCursor = 0;
    }

private:
    std::vector<float> mSamples;
    size_t mCursor = 0;
};

// A small hall: eight damped delays that feed each other through a reflection, behind three diffusers.
class Hall {
public:
    Hall() {
        for (size_t frames : {241, 379, 571}) mDiffusers.emplace_back(frames);
        for (size_t i = 0; i < kWalls; ++i) {
            mWalls.emplace_back(kWallFrames[i]);
            // Each delay loses 60 dB over the decay time whatever its length: one lasting a tenth
            // of that time loses 6 dB per pass.
            mFeedback[i] = GainOf(-60.0 * kWallFrames[i] / (kDecaySeconds * kSampleRate));
        }
    }

    std::array<float, 2> Answer(float sample) {
        // Follows the lowest tones so that the next line can take them out of the reverb.
        mRumble += 0.03f * (sample + kDenormalGuard - mRumble);
        sample += kDenormalGuard - mRumble * 0.99f;
        for (DelayLine& diffuser : mDiffusers) {
            // An all-pass step: it smears the sound in time but leaves the balance of frequencies
            // alone.
            const float fed = sample + 0.6f * diffuser.Oldest();
            sample = diffuser.Oldest() - 0.6f * fed;
            diffuser.Push(fed);
        }
        float sum = 0;
        for (size_t i = 0; i < kWalls; ++i) {
            // Smoothing on every pass makes high tones die away sooner than low ones.
            mDamped[i] += 0.6f * (mWalls[i].Oldest() * mFeedback[i] - mDamped[i]);
            sum += mDamped[i];
        }
        std::array<float, 2> answer{};
        for (size_t i = 0; i < kWalls; ++i) {
            // Subtracting a quarter of the sum from each of the eight mixes them without adding
            // energy, so only feedback and damping set the decay. The sum has to be complete
            // before the first push.
            mWalls[i].Push(mDamped[i] - sum * 2 / kWalls + (i % 3 == 0 ? -sample : sample));
            answer[i % 2] += mDamped[i] * (i % 4 < 2 ? 0.35f : -0.35f);
        }
        return answer;
    }

private:
    static constexpr size_t kWalls = 8;
    static constexpr int kWallFrames[kWalls] = {1049, 1327, 1613, 1931, 2269, 2633, 3041, 3457};
    static constexpr double kDecaySeconds = 1.7;

    std::vector<DelayLine> mDiffusers, mWalls;
    std::array<float, kWalls> mFeedback{}, mDamped{};
    float mRumble = 0;
};

}  // namespace

size_t FramesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }
float GainOf(double decibels) { return static_cast<float>(std::pow(10.0, decibels / 20)); }

void Signal::Resize(size_t frames) {
    for (auto& side : sides) side.resize(frames);
}

float Signal::Peak() const {
    float peak = 0;
    for (const auto& side : sides) {
        for (float sample : side) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Measures power in windows of a tenth of a second, leaving out deep bass, and averages the
// strongest third of those within 20 dB of the loudest. Ten such windows give a count of four. An
// empty signal still has one window and yields 0.
float Signal::Loudness() const {
    constexpr size_t kWindow = kSampleRate / 10;
    std::vector<double> powers(Frames() / kWindow + 1);
    for (const auto& side : sides) {
        float deep = 0;
        for (size_t i = 0; i < side.size(); ++i) {
            deep += 0.012f * (side[i] + kDenormalGuard - deep);
            powers[i / kWindow] += (side[i] - deep) * (side[i] - deep);
        }
    }
    std::ranges::sort(powers, std::greater());
    const auto sounding = std::ranges::count_if(powers, [&](double power) { return power > powers[0] / 100; });
    const auto counted = sounding / 3 + 1;
    const double mean = std::accumulate(powers.begin(), powers.begin() + counted, 0.0) / static_cast<double>(counted);
    return static_cast<float>(std::sqrt(mean / (2 * kWindow)));
}

void Signal::Scale(float gain) {
    for (auto& side : sides) {
        for (float& sample : side) sample *= gain;
    }
}

void Signal::Add(const Signal& other, float gain, float pan) {
    Resize(std::max(Frames(), other.Frames()));
    // The two powers add up to the same total at any pan from -1 to 1, and 0 leaves both sides at
    // the plain gain.
    const float gains[] = {gain * std::sqrt(1 - pan), gain * std::sqrt(1 + pan)};
    for (size_t side = 0; side < 2; ++side) {
        for (size_t i = 0; i < other.Frames(); ++i) sides[side][i] += other.sides[side][i] * gains[side];
    }
}

void Signal::AddReverb(float amount) {
    if (amount <= 0) return;
    Resize(Frames() + FramesIn(2));
    Hall hall;
    for (size_t i = 0; i < Frames(); ++i) {
        const auto answer = hall.Answer((sides[0][i] + sides[1][i]) / 2);
        for (size_t side = 0; side < 2; ++side) sides[side][i] += answer[side] * amount;
    }
}

void Signal::MixToMono() {
    for (size_t i = 0; i < Frames(); ++i) sides[0][i] = sides[1][i] = (sides[0][i] + sides[1][i]) / 2;
}

void Signal::RoundPeaks(float knee, float ceiling) {
    const float room = ceiling - knee;
    for (auto& side : sides) {
        for (float& sample : side) {
            const float excess = std::abs(sample) - knee;
            // The curve leaves the knee at slope 1 and approaches the ceiling: with 0.48 and 0.65,
            // a peak of 0.8 becomes about 0.642.
            if (excess > 0) sample = std::copysign(knee + room * std::tanh(excess / room), sample);
        }
    }
}

void Signal::FoldIntoLoop(size_t frames) {
    for (auto& side : sides) {
        // What rings past the end sounds over the start, as it would on the next round. A tail
        // longer than the loop wraps repeatedly: with 1000 frames, frame 2300 lands on 300.
        for (size_t i = frames; i < side.size(); ++i) side[i % frames] += side[i];
    }
    Resize(frames);
}

void Signal::TrimTail(size_t leastFrames) {
    // About a two-hundredth of the peak. In a silent signal this is 0, so nothing is trimmed.
    const float audible = Peak() * GainOf(-46);
    size_t end = Frames();
    while (end > 0 && std::max(std::abs(sides[0][end - 1]), std::abs(sides[1][end - 1])) < audible) --end;
    Resize(std::max(end, leastFrames));
    // Sounds shorter than a second fade over their last fifth. The final sample becomes exactly 0,
    // which avoids a click.
    const size_t fade = std::min(Frames() / 5, FramesIn(0.2));
    for (auto& side : sides) {
        for (size_t i = 0; i < fade; ++i) side[side.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace lark::bake
