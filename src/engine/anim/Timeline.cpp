#include "engine/anim/Timeline.h"

namespace lark {
namespace {

// However long a frame is, an event fires no more often than this in it.
constexpr int kMostRounds = 16;

}  // namespace

float Timeline::ClipTime(float time) const {
    if (!Repeats()) return std::clamp(time, 0.f, length);
    return wrap == WrapMode::Loop ? Repeat(time, length) : length - std::abs(Repeat(time, 2 * length) - length);
}

void Timeline::CollectEvents(const AnimationClip& clip, float from, float to, bool starting,
                             std::vector<AnimationEvent>& passed) const {
    const float low = std::min(from, to), high = std::max(from, to);
    const float period = wrap == WrapMode::PingPong ? 2 * length : length;
    const size_t first = passed.size();

    const auto pass = [&](const AnimationEvent& event, float phase) {
        const float firstRound = Repeats() ? std::floor((low - phase) / period) : 0;
        for (int round = 0; round < (Repeats() ? kMostRounds : 1); ++round) {
            const float time = phase + (firstRound + float(round)) * period;
            if (time > high) break;
            // A loop's two ends are one moment, but a clip that starts on one has not come past the other.
            const bool startsHere = starting && (!Repeats() || firstRound + float(round) == 0);
            if (time < low || (time == from && !startsHere)) continue;
            passed.push_back({std::abs(time - from), event.message, event.text});
        }
    };
    for (const AnimationEvent& event : clip.events) {
        pass(event, event.time);
        if (wrap == WrapMode::PingPong && event.time > 0 && event.time < length) pass(event, period - event.time);
    }
    std::ranges::stable_sort(passed.begin() + std::ptrdiff_t(first), passed.end(), {}, &AnimationEvent::time);
}

}  // namespace lark
