// The make-up room, its five tools, and the hands that show where they go.
#pragma once

#include "engine/scene/Catalog.h"

namespace lark {

void RegisterMakeUp(Catalog& catalog);
void RegisterMakeUpTools(Catalog& catalog);

}  // namespace lark
