// The levels that only --level leads to.
#pragma once

namespace lark {

class Catalog;

void RegisterDeveloperLevels(Catalog& catalog);

}  // namespace lark
