// The files that ship as they are: data, streamed files, shaders, texts and fonts.
#pragma once

#include "bake/core/Plan.h"

namespace lark::bake {

void AddCopyJobs(Plan& plan);

}  // namespace lark::bake
