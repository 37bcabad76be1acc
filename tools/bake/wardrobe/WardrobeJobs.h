// The jobs that bake the wardrobe: packs, models, textures and icons, and the masks that go with the make-up.
#pragma once

#include "bake/core/Plan.h"

namespace lark::bake {

void AddWardrobeJobs(Plan& plan);

}  // namespace lark::bake
