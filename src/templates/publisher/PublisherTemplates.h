// The screens of the publisher's package, and the house ads' billboard.
#pragma once

#include "engine/scene/Catalog.h"

namespace lark {

void RegisterPublisherTemplates(Catalog& catalog);

}  // namespace lark
