/*
 * Turns the spectrum of the music into lamp columns. Each band takes its loudest bin, measures it
 * against its own slowly falling peak, and moves its level towards the result, faster up than
 * down. Without a source the bins stay 0 and the columns sink.
 */
#include "dance/venue/SpectrumMeter.h"

#include <array>

#include "engine/math/Motion.h"

namespace lark {
namespace {

constexpr size_t kBins = 512;
constexpr float kLowestBin = 2, kHighestBin = 160;  // about 90 Hz to 7 kHz
constexpr float kQuietestPeak = .002f;
constexpr float kPeakSeconds = 1.5f;
constexpr float kContrast = 2;
// Slow enough that no lamp flickers.
constexpr float kRiseSeconds = .04f, kFallSeconds = .3f;

// Every band spans the same musical interval.
size_t FirstBin(size_t band, size_t bands) {
    // Adding the band's number keeps neighbours at least one bin apart, so no range is empty: of 8
    // bands the first takes bins 2 and 3, and the second starts at 4.
    return size_t(kLowestBin * std::pow(kHighestBin / kLowestBin, float(band) / float(bands))) + band;
}

}  // namespace

void SpectrumMeter::Update() {
    std::array<float, kBins> bins{};
    if (source) source->Spectrum(bins);

    for (size_t i = 0; i < bands.size(); ++i) {
        Band& band = bands[i];
        const float loudness = *std::max_element(&bins.at(FirstBin(i, bands.size())),  //
                                                 &bins.at(FirstBin(i + 1, bands.size())));
        // The peak is at least the loudness, so the ratio below stays within 1, and its floor
        // keeps silence from dividing by 0.
        band.peak = std::max({loudness, kQuietestPeak, Lerp(band.peak, 0, Approach(Time::Delta() / kPeakSeconds))});
        const float wanted = std::pow(loudness / band.peak, kContrast);
        const float seconds = wanted > band.level ? kRiseSeconds : kFallSeconds;
        band.level = Lerp(band.level, wanted, Approach(Time::Delta() / seconds));

        const auto lamps = float(lampsPerColumn);
        // One lamp stays lit at level 0: with 8 lamps, 0 gives 1/8, .5 gives 5/8, and 1 is clamped
        // to full.
        for (const auto& column : band.columns)
            column->fillAmount = Clamp01(std::floor(band.level * lamps + 1) / lamps);
    }
}

}  // namespace lark
