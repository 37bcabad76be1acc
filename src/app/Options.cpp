/*
 * Reads the command line with CLI11 into Options, and returns an exit code if the program should
 * stop or none if it should run. Home and platform go through local strings and are converted
 * after a successful parse; the other values are written into the options during it. Level names
 * come from the templates, so an unknown level is refused here.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/scene/Catalog.h"
#include "templates/Templates.h"

namespace lark {
namespace {

std::vector<std::string> LevelNames() {
    // A catalog of its own, because the names are needed before the engine exists.
    Catalog catalog;
    RegisterTemplates(catalog);
    std::vector<std::string> names;
    for (const auto& level : catalog.Levels()) names.push_back(level.name);
    return names;
}

void ParseSize(const std::string& text, EngineOptions& engine) {
    std::istringstream in(text);
    char times = 0;
    auto sensible = [](int pixels) { return pixels >= 240 && pixels <= 8192; };
    // For 1366x768 the last number runs to the end of the text and sets eof; 1366x768p stops at
    // the p and is refused.
    if (!(in >> engine.width >> times >> engine.height) || times != 'x' || !in.eof() || !sensible(engine.width) ||
        !sensible(engine.height)) {
        throw CLI::ValidationError("--size", "expected WxH, each from 240 to 8192, such as 1366x768");
    }
}

}  // namespace

std::optional<int> ParseOptions(Program program, int argc, const char* const* argv, Options& options) {
    CLI::App app(program == Program::Game ? "Larkspin, a dress-up and dance game" : "Plays Larkspin from a script");
    EngineOptions& engine = options.engine;
    std::string platform = "android", home;

    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ParseSize(text, engine); }, "The window's size")
        ->type_name("WxH");
    app.add_flag("--fullscreen", engine.fullscreen, "Fill the screen");
    app.add_option("--language", engine.language, "en, zh_CN, zh_TW, ja, ko or ru")->type_name("CODE");
    app.add_option("--home", home, "Keep preferences, cache, log and pictures here")->type_name("DIR");
    // Each use takes one file, so that a script name after it is not taken for a second video.
    app.add_option("--camera", engine.cameraFiles, "A video that serves as the back camera; again for the front one")
        ->type_name("FILE")
        ->allow_extra_args(false);
    app.add_option("--platform", platform, "What the game believes it runs on")
        ->check(CLI::IsMember({"android", "editor"}));
    app.add_option("--level", options.level, "Start with this level")
        ->type_name("NAME")
        ->check(CLI::IsMember(LevelNames()));
    app.add_option("--seed", engine.seed, "Seed the random draws")->type_name("N");
    app.add_flag("--verbose", engine.verbose, "Copy the log to the terminal");
    if (program == Program::Drive) {
        app.add_flag("--draw", options.drawEveryFrame, "Draw every frame");
        app.add_option("SCRIPT", options.script, "A script, or - for standard input")->required();
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives here too: CLI11 prints the text and exit returns 0.
        return app.exit(error);
    }
    engine.home = home;
    engine.platform = platform == "editor" ? Platform::Editor : Platform::Android;
    return std::nullopt;
}

}  // namespace lark
