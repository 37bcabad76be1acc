// A value over time: cubic between its keys and flat beyond them.
#pragma once

#include <vector>

namespace lark {

struct Curve {
    struct Key {
        float time = 0, value = 0;
        float inSlope = 0, outSlope = 0;  // flat slopes ease in and out
    };
    std::vector<Key> keys;  // in order of time

    // Straight lines through the keys, whatever slopes they name.
    static Curve Linear(std::vector<Key> keys);
    static Curve EaseInOut() { return {{{0, 0}, {1, 1}}}; }

    // 0 without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace lark
