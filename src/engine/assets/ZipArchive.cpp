/*
 * Gives read access to a zip held in memory, through libzip. The constructor opens the archive,
 * and Names and Read then query that one handle, turning libzip's error results into BadData.
 */
#include "engine/assets/ZipArchive.h"

#include <zip.h>

#include "engine/assets/BadData.h"

namespace lark {

ZipArchive::ZipArchive(std::string_view bytes) : mZip(nullptr, zip_discard) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    mZip.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    // A successful open takes over the source; after a failed one it still belongs to the caller.
    if (!mZip) zip_source_free(source);
    Demand(mZip != nullptr, "it is not a whole zip");
}

std::vector<std::string> ZipArchive::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(mZip.get(), 0); ++i) {
        const char* name = zip_get_name(mZip.get(), i, 0);
        Demand(name != nullptr, "an entry has no name");
        names.emplace_back(name);
    }
    return names;
}

std::string ZipArchive::Read(const std::string& name, size_t maxBytes) const {
    zip_stat_t entry;
    if (zip_stat(mZip.get(), name.c_str(), 0, &entry) != 0) throw BadData("it lacks " + name);
    // Tested on the stated size, before that much memory is allocated.
    if (entry.size > maxBytes) throw BadData(name + " is too large");

    // A null file is not closed by unique_ptr, so a failed open can wait for the check below.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(mZip.get(), entry.index, 0),
                                                                  zip_fclose);
    std::string bytes(entry.size, '\0');
    // Reading on past the end checks the checksum, and shows up an entry that is larger than it claims.
    char beyond = 0;
    // For an entry of 10 bytes the first read must give 10 and the second 0; an 11th byte would
    // give 1, a wrong checksum -1.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw BadData(name + " is damaged");
    }
    return bytes;
}

}  // namespace lark
