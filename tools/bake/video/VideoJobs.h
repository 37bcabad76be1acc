// The jobs that make the shipped videos.
#pragma once

#include "bake/core/Plan.h"

namespace lark::bake {

void AddVideoJobs(Plan& plan);

}  // namespace lark::bake
