// The four faces in their lockets: the textures "face_portrait_N", and the atlas "faces" with them at half the size.
#pragma once

#include "bake/core/Plan.h"
#include "bake/studio/Studio.h"

namespace lark::bake {

// Adds them to the job that has the studio, and gives what it must call.
std::function<void(Studio&, JobOutput&)> AddPortraits(Job& job, const Plan& plan,
                                                      const std::shared_ptr<const Wardrobe>& wardrobe);

}  // namespace lark::bake
