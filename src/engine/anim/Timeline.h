// How a state's running time maps onto its clip under each wrap mode.
#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"

namespace lark {

struct Timeline {
    float length;
    WrapMode wrap;

    bool Repeats() const { return length > 0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong); }
    float ClipTime(float time) const;
    // Adds the events on the way from one running time to another, in the order of passing. One that lies exactly
    // at `from` counts only when the clip starts there.
    void CollectEvents(const AnimationClip& clip, float from, float to, bool starting,
                       std::vector<AnimationEvent>& passed) const;
};

}  // namespace lark
