// The job that bakes the heroine's skeleton and every clip of content/motion/ into one model.
#pragma once

#include "bake/core/Plan.h"

namespace lark::bake {

void AddMotionJobs(Plan& plan);

}  // namespace lark::bake
