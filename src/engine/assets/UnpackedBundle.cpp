#include "engine/assets/UnpackedBundle.h"

#include <zip.h>

#include "engine/assets/BadData.h"
#include "engine/assets/JsonData.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

using nlohmann::json;

constexpr size_t kMaxManifestBytes = size_t(4) << 20;
constexpr size_t kMaxFileBytes = size_t(64) << 20;

// Entries are only ever read into memory, so their names mean nothing to the file system.
class Archive {
public:
    explicit Archive(std::string_view bytes) {
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
        mZip.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        if (!mZip) zip_source_free(source);
        Demand(mZip != nullptr, "it is not a whole zip");
    }

    std::string Read(const std::string& name, size_t maxBytes = kMaxFileBytes) const {
        zip_stat_t entry;
        if (zip_stat(mZip.get(), name.c_str(), 0, &entry) != 0) throw BadData("it lacks " + name);
        if (entry.size > maxBytes) throw BadData(name + " is too large");

        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(mZip.get(), entry.index, 0),
                                                                      zip_fclose);
        std::string bytes(entry.size, '\0');
        // Reading on past the end checks the checksum, and shows up an entry that is larger than it claims.
        char beyond = 0;
        if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
            zip_fread(file.get(), &beyond, 1) != 0) {
            throw BadData(name + " is damaged");
        }
        return bytes;
    }

private:
    std::unique_ptr<zip_t, decltype(&zip_discard)> mZip{nullptr, zip_discard};
};

TextureRef ReadTexture(const Archive& archive, const json& main, const std::string& name) {
    std::optional<Image> image = DecodeImage(archive.Read(main.at("file")), name);
    Demand(image.has_value(), "its picture is damaged");
    auto texture = std::make_shared<Texture>(std::move(*image), name);
    if (main.value("wrap", "clamp") == "repeat") texture->wrap = Texture::Wrap::Repeat;
    texture->mipmaps = main.value("mipmaps", false);
    return texture;
}

std::shared_ptr<DataAsset> ReadData(const Archive& archive, const json& main, const std::string& name) {
    auto data = std::make_shared<DataAsset>(name);
    data->type = main.at("type");
    Demand(main.at("fields").is_object(), "its fields are no object");
    data->fields = main["fields"].dump();
    if (main.contains("model")) {
        data->model = ReadGltf(archive.Read(main["model"]), name);
        Demand(data->model != nullptr, "its model is damaged");
    }
    return data;
}

void ReadMainAsset(const Archive& archive, const json& main, UnpackedBundle& bundle) {
    const std::string kind = main.at("kind");
    if (kind == "texture" || kind == "atlas") {
        bundle.texture = ReadTexture(archive, main, bundle.name);
        if (kind == "atlas") bundle.atlas = main.dump();
    } else if (kind == "material") {
        bundle.material = ParseMaterialRecipe(main);
    } else if (kind == "data") {
        bundle.data = ReadData(archive, main, bundle.name);
    } else {
        throw BadData("its kind is unknown");
    }
}

}  // namespace

std::optional<UnpackedBundle> UnpackedBundle::From(std::string_view bytes, const std::string& origin) {
    std::optional<UnpackedBundle> bundle;
    try {
        const Archive archive(bytes);
        const json manifest = ParseJsonData(archive.Read("manifest.json", kMaxManifestBytes));
        bundle = UnpackedBundle{.name = manifest.value("name", "")};
        ReadMainAsset(archive, manifest.at("main"), *bundle);
    } catch (const std::exception& error) {
        Log::Error("Cannot read the {} {}: {}", bundle ? "main asset of" : "bundle", origin, error.what());
    }
    return bundle;
}

}  // namespace lark
