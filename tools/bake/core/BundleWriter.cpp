/*
 * Gathers files by name in a map, then builds the zip in memory through libzip. Sorted names, a
 * fixed date and fixed settings keep the bytes repeatable. The manifest names the picture's file,
 * so that name and the one passed to Add must match.
 */
#include "bake/core/BundleWriter.h"

#include <zip.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bake/core/AtlasPacker.h"

namespace lark::bake {
namespace {

// A DOS date packs the years since 1980, the month and the day: 20, 1 and 1 give 10273.
constexpr zip_uint16_t kNewYear2000 = (20 << 9) | (1 << 5) | 1;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot build the bundle's zip");
}

void AddEntry(zip_t* archive, const std::string& file, const std::string& bytes) {
    // libzip does not copy the buffer, so `bytes` must live until the archive is closed.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, file.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once the add succeeds.
    if (index < 0) zip_source_free(source);
    Require(index >= 0);
    zip_file_set_dostime(archive, index, 0, kNewYear2000, 0);
    // PNG data is already deflated, so a second pass would gain little.
    zip_set_file_compression(archive, index, file.ends_with(".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
}

}  // namespace

BundleWriter::BundleWriter(const std::string& name, const nlohmann::json& main) {
    Add("manifest.json", nlohmann::json{{"name", name}, {"main", main}}.dump());
}

BundleWriter& BundleWriter::Add(const std::string& file, std::string bytes) {
    // A second file of the same name replaces the first, even the manifest.
    mFiles[file] = std::move(bytes);
    return *this;
}

std::string BundleWriter::Bytes() const {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    Require(archive != nullptr);
    // The archive has taken over one reference; this second one keeps the memory alive after
    // zip_close.
    zip_source_keep(memory.get());
    for (const auto& [file, bytes] : mFiles) AddEntry(archive.get(), file, bytes);
    Require(zip_close(archive.get()) == 0);
    // zip_close has freed the archive, so the deleter must not run. When closing fails, the throw
    // above leaves that to zip_discard.
    std::ignore = archive.release();

    zip_stat_t status;
    Require(zip_source_stat(memory.get(), &status) == 0 && zip_source_open(memory.get()) == 0);
    std::string bytes(status.size, '\0');
    Require(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(memory.get());
    return bytes;
}

std::string TextureBundle(const std::string& name, const Image& image, TextureSettings settings) {
    const nlohmann::json main = {{"kind", "texture"},
                                 {"file", "texture.png"},
                                 {"wrap", settings.repeats ? "repeat" : "clamp"},
                                 {"mipmaps", settings.mipmaps}};
    return BundleWriter(name, main).Add("texture.png", EncodePng(image)).Bytes();
}

std::string AtlasBundle(const std::string& name, const PackedAtlas& atlas) {
    nlohmann::json main = atlas.Describe("atlas.png");
    main["kind"] = "atlas";
    return BundleWriter(name, main).Add("atlas.png", EncodePng(atlas.image)).Bytes();
}

}  // namespace lark::bake
