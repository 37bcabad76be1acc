#include "templates/Templates.h"

#include "engine/scene/Catalog.h"

namespace lark {

void RegisterTemplates(Catalog& catalog) {}

}  // namespace lark
