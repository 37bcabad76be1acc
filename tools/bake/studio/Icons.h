// The items' icons: pictures of the items themselves.
#pragma once

#include "bake/core/Plan.h"
#include "bake/studio/Studio.h"

namespace lark::bake {

Image IconOf(const WardrobeItem& item, const Wardrobe& wardrobe, Studio& studio);

void AddIconJob(Plan& plan, const std::shared_ptr<const Wardrobe>& wardrobe);

}  // namespace lark::bake
