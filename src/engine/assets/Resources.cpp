#include "engine/assets/Resources.h"

#include <malloc.h>

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"

namespace lark {

void Resources::Purge(FreedMemory freed) {
    // Freeing a material or an atlas lets go of its textures, so it can take several rounds.
    while (std::erase_if(mLoaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
    // The engine keeps freed memory for the next frames rather than hand it back, and a scene's pictures leave holes
    // that the next scene's seldom fit: without this the process grows lap after lap by what it no longer uses.
    if (freed == FreedMemory::GivenBack) malloc_trim(0);
}

void Resources::ReportMissing(const std::string& what) {
    if (mMissing.insert(what).second) Log::Warning("Missing content: {}", what);
}

std::optional<std::string> Resources::Read(const std::string& name, std::string_view extension) {
    const auto path = PathInside(Shared<Paths>().data / "resources", name + std::string(extension));
    return path ? ReadFile(*path) : std::nullopt;
}

}  // namespace lark
