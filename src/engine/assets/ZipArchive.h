// Reads a zip from bytes, which must outlive it. Whatever is damaged or missing throws BadData.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace lark {

class ZipArchive {
public:
    explicit ZipArchive(std::string_view bytes);

    // As the archive spells them: they are not safe as paths. A folder's ends with a slash.
    std::vector<std::string> Names() const;
    std::string Read(const std::string& name, size_t maxBytes = size_t(64) << 20) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> mZip;
};

}  // namespace lark
