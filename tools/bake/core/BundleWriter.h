// Collects the files of one bundle and turns them into a zip; the same files always give the same bytes.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/assets/Image.h"

namespace lark::bake {

struct PackedAtlas;

class BundleWriter {
public:
    // `main` is the manifest's main asset, as docs/formats.md describes it.
    BundleWriter(const std::string& name, const nlohmann::json& main);

    BundleWriter& Add(const std::string& file, std::string bytes);
    std::string Bytes() const;

private:
    std::map<std::string, std::string> mFiles;
};

struct TextureSettings {
    bool repeats = false;
    bool mipmaps = false;
};

std::string TextureBundle(const std::string& name, const Image& image, TextureSettings settings = {});
std::string AtlasBundle(const std::string& name, const PackedAtlas& atlas);

}  // namespace lark::bake
