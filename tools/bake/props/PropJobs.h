// Things that are turned on a lathe, from the tables in content/props.
#pragma once

#include "bake/core/Plan.h"

namespace lark::bake {

void AddPropJobs(Plan& plan);

}  // namespace lark::bake
