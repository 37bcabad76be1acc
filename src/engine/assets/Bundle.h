// A zip with one main asset, as docs/formats.md describes it. Letting go of it unloads what nobody else holds.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace lark {

class Model;

// A record that only the game can make sense of.
class DataAsset : public Asset {
public:
    using Asset::Asset;

    std::string type;
    std::string fields;  // a JSON object
    std::shared_ptr<Model> model;
};

class Bundle : public Asset {
public:
    using Asset::Asset;
    // What is no bundle is logged under `origin` and gives none.
    static std::shared_ptr<Bundle> FromBytes(std::string_view bytes, const std::string& origin);

    // A Texture, Atlas, Material or DataAsset; none when it is missing or malformed, which is logged.
    std::shared_ptr<Asset> mainAsset;
};

}  // namespace lark
