// Path arithmetic that also works on URLs.
#pragma once

#include <string>

namespace lark::Utils {

// The directory part of a path or URL; a URL keeps the slashes after its scheme.
std::string GetDirectoryNamePreventProtocol(const std::string& path);

// A file of the development project, such as "Assets/Game/UIs/dress_bg.png". These are baked among the resources.
std::string ProjectFile(const std::string& relative);

}  // namespace lark::Utils
