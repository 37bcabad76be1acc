/*
 * Plays one script, from a file or, for -, from standard input, and exits with 1 and a message on
 * stderr when a step throws.
 */
#include <fstream>
#include <iostream>

#include "drive/Driver.h"

int main(int argc, char** argv) {
    lark::Options options;
    if (const auto status = lark::ParseOptions(lark::Program::Drive, argc, argv, options)) return *status;
    try {
        std::ifstream file(options.script);
        if (options.script != "-" && !file) throw lark::DriveError(options.script + " cannot be read");
        lark::Driver driver(options);
        driver.Play(options.script == "-" ? std::cin : file);
        // Asked before Quit; a script that played to its end still fails if content was missing.
        if (const auto missing = driver.MissingContent(); !missing.empty())
            throw lark::DriveError("content is missing, such as " + *missing.begin());
        driver.Quit();
    } catch (const std::exception& error) {
        std::cerr << "larkspin-drive: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
