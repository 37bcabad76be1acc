// Acts a clip out: from its keys to the controls of every frame, with steps, breath, blinks and follow-through.
#pragma once

#include "bake/motion/Choreography.h"

namespace lark::bake {

// One for each of Frames(clip.Seconds()).
std::vector<Controls> Perform(const Phrase& clip);

}  // namespace lark::bake
