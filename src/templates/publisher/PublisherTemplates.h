// The screens of the publisher's package, the house ads' billboard and its test level.
#pragma once

#include "engine/scene/Catalog.h"

namespace lark {

void RegisterPublisherTemplates(Catalog& catalog);

}  // namespace lark
