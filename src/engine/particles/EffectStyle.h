// How particles and trails are drawn.
#pragma once

#include "engine/render/DrawList.h"

namespace lark {

// With the material, just after its queue; without one, as a soft white dot.
QuadStyle EffectStyle(const MaterialRef& material);

}  // namespace lark
