// Sheets of pictures for judging the doll, her wardrobe and her clips by eye.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lark::bake {

struct SheetOptions {
    std::filesystem::path folder;
    std::string only;                  // if given, only the sheets with this in their name
    std::vector<std::string> wear;     // items for "turnaround" and the film strips
    std::vector<std::string> moments;  // "CLIP@SECONDS[@MIDDLE@HEIGHT]", each from four sides
};

// `heroine` is her baked model, with the clips. Returns the number of sheets.
int WriteContactSheets(const std::filesystem::path& wardrobeFolder, const std::filesystem::path& heroine,
                       const SheetOptions& options);

}  // namespace lark::bake
