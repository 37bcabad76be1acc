/*
 * Builds and runs the game unless option parsing already yields an exit status; an exception from
 * the game ends in status 1.
 */
#include <cstdio>

#include "app/Game.h"

int main(int argc, char** argv) {
    lark::Options options;
    if (const auto status = lark::ParseOptions(lark::Program::Game, argc, argv, options)) return *status;
    try {
        lark::Game game(options);
        game.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "larkspin: %s\n", error.what());
        return 1;
    }
    return 0;
}
