// Moves what hangs from her: hair, skirt, wings and tail swing on springs, and the legs push the skirt aside.
#pragma once

#include <span>

#include "bake/doll/rig/DollPose.h"
#include "bake/motion/Controls.h"
#include "bake/motion/Spring.h"

namespace lark::bake {

// Both spans have one entry for each frame. Everything hangs still in the first and the last, so clips join.
void SwingLooseParts(const Frames& frames, std::span<const Controls> controls, std::span<LocalPose> poses);

}  // namespace lark::bake
