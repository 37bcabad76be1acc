// The wardrobe as the game reads it: the global info, the packs and the materials, each a bundle of its own.
#pragma once

#include "bake/wardrobe/Wardrobe.h"

namespace lark::bake {

constexpr const char* kBundleFolder = "streaming/assetbundles/";

struct PackFile {
    std::string path;  // below kBundleFolder
    std::string name;
    std::string main;  // the manifest's main asset, as JSON
};

std::vector<PackFile> PackFiles(const Wardrobe& wardrobe, const std::vector<std::string>& backgrounds);

}  // namespace lark::bake
