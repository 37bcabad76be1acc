#include "engine/assets/Resources.h"

#include <malloc.h>

#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"

namespace lark {

void Resources::Purge(FreedMemory freed) {
    PurgeFor(std::chrono::microseconds::max());
    if (freed == FreedMemory::GivenBack) GiveBackFreedMemory();
}

bool Resources::PurgeFor(std::chrono::microseconds budget) {
    // How many frames a purge spans shows in the game: a scene switch waits for it to end. Off-screen it ends in the
    // call, whatever the load of the machine, so that every run of a script sees the same frames.
    const bool sliced = budget != std::chrono::microseconds::max() && !Shared<Application>().headless;
    const auto end = sliced ? std::chrono::steady_clock::now() + budget : std::chrono::steady_clock::time_point::max();
    // Freeing a material or an atlas lets go of its textures, so it can take several rounds.
    for (bool freedAny = true; freedAny;) {
        freedAny = false;
        for (auto entry = mLoaded.begin(); entry != mLoaded.end();) {
            if (entry->second.use_count() != 1) {
                ++entry;
                continue;
            }
            entry = mLoaded.erase(entry);
            freedAny = true;
            if (std::chrono::steady_clock::now() >= end) return false;
        }
    }
    return true;
}

void Resources::GiveBackFreedMemory() {
    // The engine keeps freed memory for the next frames rather than hand it back, and a scene's models and sounds
    // leave holes that the next scene's seldom fit: without this the process grows lap after lap by what it no longer
    // uses.
    malloc_trim(0);
}

void Resources::ReportMissing(const std::string& what) {
    if (mMissing.insert(what).second) Log::Warning("Missing content: {}", what);
}

std::optional<std::string> Resources::Read(const std::string& name, std::string_view extension) {
    const auto path = PathInside(Shared<Paths>().data / "resources", name + std::string(extension));
    return path ? ReadFile(*path) : std::nullopt;
}

std::optional<std::filesystem::path> Resources::File(const std::string& name, std::string_view extension) {
    auto path = PathInside(Shared<Paths>().data / "resources", name + std::string(extension));
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
    return path;
}

}  // namespace lark
