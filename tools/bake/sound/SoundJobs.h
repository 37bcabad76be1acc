// Bakes content/sound/: every sound of every score to Ogg, and the dance charts to JSON.
#pragma once

#include "bake/core/Plan.h"

namespace lark::bake {

void AddSoundJobs(Plan& plan);

}  // namespace lark::bake
