// The jobs that bake the wardrobe: packs, models and textures, and the masks that go with the make-up.
#pragma once

#include "bake/core/Plan.h"
#include "bake/wardrobe/Wardrobe.h"

namespace lark::bake {

void AddWardrobeJobs(Plan& plan, const std::shared_ptr<const Wardrobe>& wardrobe);

}  // namespace lark::bake
