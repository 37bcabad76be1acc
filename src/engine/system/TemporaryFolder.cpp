/*
 * Makes a uniquely named folder in the system's temporary directory and removes the whole tree on
 * destruction.
 */
#include "engine/system/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace lark {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "larkspin-XXXXXX").string();
    // mkdtemp writes the final name into pattern itself.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "no temporary folder");
    mPath = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error that would otherwise be thrown out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace lark
