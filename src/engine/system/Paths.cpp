/*
 * Works out where the game's own data lies and where it may keep its files, from the running
 * program's place, a given home folder or the user's environment. It only builds paths and creates
 * nothing.
 */
#include "engine/system/Paths.h"

#include <cstdlib>
#include <fstream>

namespace lark {
namespace fs = std::filesystem;
namespace {

fs::path FromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value counts as absent.
    return value && value[0] == '/' ? value : fallback;
}

fs::path UserPictures(const fs::path& user, const fs::path& config) {
    const std::string key = "XDG_PICTURES_DIR=\"", inHome = "$HOME/";
    std::ifstream folders(config / "user-dirs.dirs");
    for (std::string line; std::getline(folders, line);) {
        // The key ends with the opening quote, so a last quote found inside it means that the
        // closing one is missing. The line XDG_PICTURES_DIR="$HOME/Photos" gives Photos in the
        // user's folder; without a usable line, Pictures is taken.
        if (!line.starts_with(key) || line.rfind('"') < key.size()) continue;
        const std::string value = line.substr(key.size(), line.rfind('"') - key.size());
        if (value.starts_with(inHome)) return user / value.substr(inHome.size());
        if (value.starts_with('/')) return value;
    }
    return user / "Pictures";
}

}  // namespace

fs::path Paths::ShippedData() {
    std::error_code ignored;
    // A program at /usr/bin/larkspin has the prefix /usr, and its data is sought in
    // /usr/share/larkspin before /usr/data.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const fs::path installed = prefix / "share" / "larkspin";
    return fs::is_directory(installed, ignored) ? installed : prefix / "data";
}

Paths Paths::For(const fs::path& home) {
    if (!home.empty()) {
        // Made absolute so that a later change of the working directory does not move the files.
        const fs::path root = fs::absolute(home);
        return {.persistent = root / "preferences",
                .cache = root / "cache",
                .pictures = root / "pictures",
                .log = root / "larkspin.log"};
    }
    const fs::path user = FromEnvironment("HOME", "/tmp");
    const fs::path config = FromEnvironment("XDG_CONFIG_HOME", user / ".config");
    return {.persistent = config / "larkspin",
            .cache = FromEnvironment("XDG_CACHE_HOME", user / ".cache") / "larkspin",
            .pictures = UserPictures(user, config),
            .log = FromEnvironment("XDG_STATE_HOME", user / ".local/state") / "larkspin" / "larkspin.log"};
}

}  // namespace lark
