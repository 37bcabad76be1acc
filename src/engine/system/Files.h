// Whole files, read and written without exceptions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lark {

// None for anything but a readable regular file of at most maxBytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes = size_t(256) << 20);
// Its first bytes, fewer where it is shorter; none where it cannot be read.
std::optional<std::string> ReadFileStart(const std::filesystem::path& path, size_t bytes);

enum class Existing { Replace, Keep };
// Whether the bytes reach the disk before the file takes its name, or are left for SyncFile or the system to write
// back.
enum class Sync { BeforeRename, Later };

// Makes the folders. The file appears whole or not at all, even if the process dies meanwhile. A failure is logged.
// With Existing::Keep it fails, silently, where the path is taken. With Sync::Later it is as safe from a process that
// dies, but not from a machine that loses power until the file is synced.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes, Existing existing = Existing::Replace,
               Sync sync = Sync::BeforeRename);
// Puts the file's data, and its name in its folder, on the disk. False, silently, where either cannot be opened.
bool SyncFile(const std::filesystem::path& path);

// Why no file can be made in the folder, or where it is missing in the nearest folder above it; none when one can.
std::optional<std::string> WhyUnwritable(const std::filesystem::path& folder);

// folder / relative, or none when that would lie outside the folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

// "file://" and the absolute path, escaped.
std::string FileUrl(const std::filesystem::path& path);
// The path of a "file:" URL, unescaped; none for another scheme.
std::optional<std::filesystem::path> PathOfFileUrl(std::string_view url);

// Percent-escapes everything but letters, digits, "-._~" and the characters to keep.
std::string EscapeUrl(std::string_view text, std::string_view keep = {});
std::string UnescapeUrl(std::string_view text);

}  // namespace lark
