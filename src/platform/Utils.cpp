/*
 * Cuts paths and URLs down to their directory, and finds project files among the resources.
 */
#include "platform/Utils.h"

#include <algorithm>

#include "engine/scene/Shared.h"
#include "engine/system/Paths.h"

namespace lark::Utils {
namespace {

std::string DirectoryName(std::string path) {
    // Runs of slashes become one: "a//b/c.png" gives "a/b".
    path.erase(std::unique(path.begin(), path.end(), [](char a, char b) { return a == '/' && b == '/'; }), path.end());
    const size_t slash = path.rfind('/');
    // Keeps the root: "/x.png" gives "/", not "".
    return slash == path.npos ? "" : path.substr(0, std::max<size_t>(slash, 1));
}

}  // namespace

std::string GetDirectoryNamePreventProtocol(const std::string& path) {
    if (!path.starts_with("http:/") && !path.starts_with("https:/") && !path.starts_with("file:/")) {
        return DirectoryName(path);
    }
    const size_t rest = std::min(path.find_first_not_of('/', path.find('/')), path.size());
    return path.substr(0, rest) + DirectoryName(path.substr(rest));
}

std::string ProjectFile(const std::string& relative) { return Shared<Paths>().data / "resources" / relative; }

}  // namespace lark::Utils
