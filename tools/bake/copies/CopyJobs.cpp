/*
 * Adds a copy job to the plan for each file found below the listed content folders and for each
 * listed system font.
 */
#include "bake/copies/CopyJobs.h"

#include "bake/core/Files.h"

namespace lark::bake {
namespace {

struct Copy {
    const char* from;
    const char* to;
};

constexpr Copy kFolders[] = {
    {"data", "resources"},
    {"streaming", "streaming"},
    {"shaders", "shaders"},
    {"texts", "texts"},
};

constexpr Copy kFonts[] = {
    {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "fonts/text.ttf"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts/cjk.ttc"},
};

}  // namespace

void AddCopyJobs(Plan& plan) {
    for (const auto& [from, to] : kFolders) {
        const fs::path folder = plan.Content(from);
        // The path below the folder is kept: content/data/a/b.json goes to resources/a/b.json. A
        // folder that does not exist adds no jobs.
        for (const auto& file : FilesBelow(folder)) plan.AddCopy(file, to / file.lexically_relative(folder));
    }
    for (const auto& [from, to] : kFonts) plan.AddCopy(from, to);
}

}  // namespace lark::bake
