// The drawings: textures, atlases and the photo backgrounds.
#pragma once

#include "bake/core/Plan.h"

namespace lark::bake {

void AddPictureJobs(Plan& plan);

}  // namespace lark::bake
