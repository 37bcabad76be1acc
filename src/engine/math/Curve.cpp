/*
 * Evaluates cubic Hermite pieces between keys, and builds curves whose slopes make those pieces
 * straight.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace lark {

Curve Curve::Linear(std::vector<Key> keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        Key &a = keys[i - 1], &b = keys[i];
        a.outSlope = b.inSlope = b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
    }
    return {std::move(keys)};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key later than time. The one before it is not later, so span is above 0 even where
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, s = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * s * (a.outSlope * s - b.inSlope * t);
}

}  // namespace lark
