// The publisher's and the house ads' files that are not plain copies of their sources.
#pragma once

#include "bake/core/Plan.h"

namespace lark::bake {

void AddPublisherJobs(Plan& plan);

}  // namespace lark::bake
