// The engine with the device and the game's content wired in, about to load its first level.
#pragma once

#include "app/Options.h"

namespace lark {

class Game : public Engine {
public:
    explicit Game(const Options& options);
};

}  // namespace lark
