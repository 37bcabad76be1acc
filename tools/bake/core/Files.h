// File helpers for bake jobs. A failure throws, naming the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lark::bake {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file);

// Makes the folders on the way. A reader sees the old file or the whole new one, never a part.
void WriteBytes(const fs::path& file, std::string_view bytes);

// The files at any depth below `folder`, sorted; none if it does not exist. `extension` is given with its dot.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension = {});

// The folders directly in `folder`, sorted.
std::vector<fs::path> FoldersIn(const fs::path& folder);

// The resource name of `file`: its path below `folder`, without the extension.
std::string NameBelow(const fs::path& folder, const fs::path& file);

}  // namespace lark::bake
