/*
 * Loads a text resource by trying .xml, .json and .txt in that order; the first that can be read
 * wins.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/Resources.h"

namespace lark {

std::shared_ptr<TextAsset> TextAsset::LoadResource(const std::string& name) {
    for (const char* extension : {".xml", ".json", ".txt"}) {
        if (auto text = Resources::Read(name, extension)) return std::make_shared<TextAsset>(name, std::move(*text));
    }
    return nullptr;
}

}  // namespace lark
