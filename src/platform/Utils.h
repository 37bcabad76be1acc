// Path arithmetic that also works on URLs.
#pragma once

#include <string>

namespace lark::Utils {

// The directory part of a path or URL; a URL keeps the slashes after its scheme.
std::string GetDirectoryNamePreventProtocol(const std::string& path);

}  // namespace lark::Utils
