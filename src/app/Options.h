// The command line that larkspin and larkspin-drive share.
#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace lark {

struct Options {
    EngineOptions engine;
    std::string level;  // empty: the splash, which leads into the game

    // larkspin-drive only
    std::string script;
    bool drawEveryFrame = false;
};

enum class Program { Game, Drive };

// An exit status when the program has nothing more to do: it has printed its help or a complaint.
std::optional<int> ParseOptions(Program program, int argc, const char* const* argv, Options& options);

}  // namespace lark
