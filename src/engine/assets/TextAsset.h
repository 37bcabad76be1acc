// A shipped XML, JSON or plain text file.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace lark {

class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), text(std::move(text)) {}
    static std::shared_ptr<TextAsset> LoadResource(const std::string& name);

    std::string text;
};

}  // namespace lark
