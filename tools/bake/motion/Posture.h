// Turns one frame's controls into bones: the legs reach for the feet, and the hips sink as far as that takes.
#pragma once

#include "bake/doll/rig/DollPose.h"
#include "bake/motion/Controls.h"

namespace lark::bake {

// The tip of the sole, from the ankle. A foot is placed by it, and rises and turns about it.
inline const Vec3 kToe{0, -.034f, .031f};

// Hair, skirt, wings and tail are left as they are bound. The root slides along the floor below the hips and never
// turns, since shadows and name tags follow it.
LocalPose PostureOf(const Controls& controls);

}  // namespace lark::bake
