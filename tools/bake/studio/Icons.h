// The items' icons: pictures of the items themselves.
#pragma once

#include "bake/core/Plan.h"
#include "bake/studio/Studio.h"

namespace lark::bake {

// One for each of the category's items, in its order: its items are shown at one scale, each framed clear of the
// icon's edge.
std::vector<Image> IconsOf(const WardrobeCategory& category, const Wardrobe& wardrobe, Studio& studio);

void AddIconJob(Plan& plan, const std::shared_ptr<const Wardrobe>& wardrobe);

}  // namespace lark::bake
