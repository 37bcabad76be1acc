// What an editor would hold: every level and object template of the game.
#pragma once

namespace lark {

class Catalog;

void RegisterTemplates(Catalog& catalog);

}  // namespace lark
