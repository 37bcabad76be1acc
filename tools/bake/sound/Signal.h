// A stretch of stereo sound in memory, with the measures and treatments that mixing needs.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace lark::bake {

constexpr int kSampleRate = 44100;

size_t FramesIn(double seconds);
float GainOf(double decibels);

struct Signal {
    std::array<std::vector<float>, 2> sides;  // left, right

    size_t Frames() const { return sides[0].size(); }
    void Resize(size_t frames);
    float Peak() const;
    // The RMS of the louder third of the moments that sound at all, with the deep bass discounted as the ear does.
    // Rests and tails therefore do not count, and a short click compares with a long chord.
    float Loudness() const;

    void Scale(float gain);
    // Grows to hold the other. `pan` runs from -1 (left) to 1.
    void Add(const Signal& other, float gain, float pan = 0);
    void AddReverb(float amount);
    void MixToMono();
    // Bends what rises above the knee smoothly towards the ceiling.
    void RoundPeaks(float knee, float ceiling);
    // Lays whatever sounds past that length over the start, as it would be heard when the loop comes round.
    void FoldIntoLoop(size_t frames);
    // Cuts the inaudible end off, down to that length at most, and fades out what is left of the tail.
    void TrimTail(size_t leastFrames);
};

}  // namespace lark::bake
