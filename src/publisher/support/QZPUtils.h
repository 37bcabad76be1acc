// The plug-in layer's path, file and application functions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/Java.h"

namespace lark {

struct QZPUtils {
    // None when it cannot be read. Where the streaming assets lie behind a URL, this blocks for up to 8 seconds.
    static std::optional<std::string> ReadDataFromStreamingAssets(const std::string& relativePath);
    static std::optional<std::string> ReadStreamingAssetsFile(const std::string& relativePath);
    static std::string CombinePaths(const std::vector<std::string>& parts);

    // Both copy a folder tree, never over a file. They throw std::filesystem::filesystem_error.
    static void Copy(const std::filesystem::path& source, const std::filesystem::path& target) {
        CopyDir(source, target);
    }
    static void CopyDir(const std::filesystem::path& source, const std::filesystem::path& target);

    // The package name, asked of Java once.
    static std::string BundleIdentifier();
    static JavaRef CurrentActivity();
};

// Calls the methods in turn, each on the object that the one before answered. Null as soon as an object is missing.
JavaValue CallChain(JavaRef object, std::initializer_list<const char*> methods);

}  // namespace lark
