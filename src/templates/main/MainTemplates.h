// The two levels with which the game starts, and the curtain between its scenes.
#pragma once

namespace lark {

class Catalog;

// First of all, since these are levels 0 and 1.
void RegisterMainLevels(Catalog& catalog);
void RegisterCurtain(Catalog& catalog);

}  // namespace lark
