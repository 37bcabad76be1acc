// The frames in which a clip is worked out, and the damped spring that gives her limbs and loose parts their weight.
#pragma once

#include "bake/doll/mesh/Curves.h"

namespace lark::bake {

// Evenly spaced, about 60 a second, with one on each end of the clip.
struct Frames {
    explicit Frames(float seconds) : count(std::max(2, int(std::round(seconds * 60)) + 1)), seconds(seconds) {}

    float Step() const { return seconds / (count - 1); }
    float Time(int frame) const { return seconds * frame / (count - 1); }

    // Falls from 1 to 0 as the clip ends. Whatever swings is scaled by it, so that a clip ends exactly on its last
    // pose.
    float Unsettled(int frame) const { return smoothstep(0.f, std::min(.4f, seconds / 2), seconds - Time(frame)); }

    // A sine of about that period which fits the clip a whole number of times.
    float Wave(int frame, float period) const {
        return sin(kTurn * std::max(1.f, std::round(seconds / period)) * frame / (count - 1));
    }

    int count;
    float seconds;
};

template <class T>
struct Spring {
    float hertz = 1;
    float damping = 1;  // below 1 it overshoots
    T value{0}, speed{0};

    void Advance(T target, T push, float seconds) {
        constexpr int kSubsteps = 4;
        const float stiffness = kTurn * hertz, step = seconds / kSubsteps;
        for (int i = 0; i < kSubsteps; ++i) {
            speed += (push + stiffness * (stiffness * (target - value) - 2 * damping * speed)) * step;
            value += speed * step;
        }
    }
};

}  // namespace lark::bake
