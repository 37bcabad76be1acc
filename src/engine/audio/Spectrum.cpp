/*
 * Measures how strong each frequency band of a stretch is, by a windowed real Fourier transform of
 * its two sides averaged.
 */
#include "engine/audio/Spectrum.h"

#include <kiss_fftr.h>

#include "engine/math/Math.h"

namespace lark {

void MeasureSpectrum(std::span<const StereoSample> samples, std::span<float> bands) {
    const int size = int(samples.size());
    std::vector<float> windowed(size);
    for (int i = 0; i < size; ++i) {
        const float hann = .5f - .5f * std::cos(2 * kPi * float(i) / float(size));
        windowed[i] = hann * (samples[i].left + samples[i].right) / 2;
    }
    const std::unique_ptr<kiss_fftr_state, decltype(&free)> plan(kiss_fftr_alloc(size, 0, nullptr, nullptr), free);
    // The transform writes size / 2 + 1 bins, so there must be exactly two samples per band. The
    // last bin is left out.
    std::vector<kiss_fft_cpx> bins(bands.size() + 1);
    kiss_fftr(plan.get(), windowed.data(), bins.data());
    // A full tone gives size / 2, which the window halves, so 4 / size brings it to 1.
    for (size_t i = 0; i < bands.size(); ++i) bands[i] = std::hypot(bins[i].r, bins[i].i) * 4 / float(size);
}

}  // namespace lark
