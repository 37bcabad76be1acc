// Splits a stretch of sound into its frequencies.
#pragma once

#include <span>

#include "engine/audio/AudioClip.h"

namespace lark {

// Takes two samples for each band. A tone of amplitude 1 in the middle of a band reads 1 there.
void MeasureSpectrum(std::span<const StereoSample> samples, std::span<float> bands);

}  // namespace lark
