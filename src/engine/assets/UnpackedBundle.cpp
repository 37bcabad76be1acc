/*
 * Opens a bundle's zip, parses its manifest and decodes the main asset according to its kind. The
 * helpers throw on bad data and From catches, so a failure ends as a log line. What fails before
 * the name is read gives no bundle; what fails later still gives one, without the part that
 * failed.
 */
#include "engine/assets/UnpackedBundle.h"

#include "engine/assets/BadData.h"
#include "engine/assets/JsonData.h"
#include "engine/assets/ZipArchive.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

using nlohmann::json;

// 4 MiB, in place of the 64 MiB that Read allows by default.
constexpr size_t kMaxManifestBytes = size_t(4) << 20;

TextureRef ReadTexture(const ZipArchive& archive, const json& main, const std::string& name) {
    std::optional<Image> image = DecodeImage(archive.Read(main.at("file")), name);
    Demand(image.has_value(), "its picture is damaged");
    auto texture = std::make_shared<Texture>(std::move(*image), name);
    if (main.value("wrap", "clamp") == "repeat") texture->wrap = Texture::Wrap::Repeat;
    texture->mipmaps = main.value("mipmaps", false);
    return texture;
}

std::shared_ptr<DataAsset> ReadData(const ZipArchive& archive, const json& main, const std::string& name) {
    auto data = std::make_shared<DataAsset>(name);
    data->type = main.at("type");
    // The at() calls matter: the const operator[] below must not be given a key that is absent.
    Demand(main.at("fields").is_object(), "its fields are no object");
    data->fields = main["fields"].dump();
    if (main.contains("model")) {
        data->model = ReadGltf(archive.Read(main["model"]), name);
        // ReadGltf reports damage by returning null, which has to become an exception here to fail
        // the whole asset.
        Demand(data->model != nullptr, "its model is damaged");
    }
    return data;
}

void ReadMainAsset(const ZipArchive& archive, const json& main, UnpackedBundle& bundle) {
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
        const ZipArchive archive(bytes);
        const json manifest = ParseJsonData(archive.Read("manifest.json", kMaxManifestBytes));
        // Set before the main asset is read, so that a manifest without "main" still yields a
        // named bundle whose HasMainAsset is false.
        bundle = UnpackedBundle{.name = manifest.value("name", "")};
        ReadMainAsset(archive, manifest.at("main"), *bundle);
    } catch (const std::exception& error) {
        Log::Error("Cannot read the {} {}: {}", bundle ? "main asset of" : "bundle", origin, error.what());
    }
    return bundle;
}

}  // namespace lark
