// The world's clock, in seconds. It moves only between frames.
#pragma once

#include <cstdint>

namespace lark::Time {

float Now();    // scaled, since the start
float Delta();  // scaled
float UnscaledNow();
float UnscaledDelta();
float SinceLevelLoad();
double PreciseNow();  // Now(), without a float's rounding after hours of play
int64_t Frame();

// 0 pauses whatever runs on scaled time. A change counts from the next frame on.
float Scale();
void SetScale(float scale);

}  // namespace lark::Time
