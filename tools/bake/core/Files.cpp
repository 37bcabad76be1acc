/*
 * Wraps the engine's file calls so that failure throws, and lists folders in sorted order, because
 * directory iteration has no fixed order and the order of jobs and the keys are built from such
 * lists.
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <stdexcept>

#include "engine/system/Files.h"

namespace lark::bake {

std::string ReadBytes(const fs::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    if (!WriteFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    // A path to a plain file gives an empty list too.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The match is exact: .PNG does not count as .png.
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> FoldersIn(const fs::path& folder) {
    std::vector<fs::path> folders;
    if (!fs::is_directory(folder)) return folders;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::string NameBelow(const fs::path& folder, const fs::path& file) {
    // Below content/ui, the file content/ui/icons/home.v2.png becomes icons/home.v2: only the last
    // extension goes.
    return file.lexically_relative(folder).replace_extension().generic_string();
}

}  // namespace lark::bake
