// Where the game reads and writes. Shared; the Engine fills it in.
#pragma once

#include <filesystem>

namespace lark {

struct Paths {
    std::filesystem::path data = ShippedData();  // read only
    std::filesystem::path persistent;            // preferences and other files that must last
    std::filesystem::path cache;                 // downloads and temporary files
    std::filesystem::path pictures;              // the user's pictures folder
    std::filesystem::path log;                   // a file

    // Files that are read by path or URL.
    std::filesystem::path Streaming() const { return data / "streaming"; }

    // Beside the program's folder, in a build or an installation.
    static std::filesystem::path ShippedData();
    // Everything under `home`, or with an empty one in the user's XDG folders.
    static Paths For(const std::filesystem::path& home);
};

}  // namespace lark
