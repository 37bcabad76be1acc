// The game's texts in the chosen language. Shared; docs/formats.md describes the files.
#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace lark {

class Localization {
public:
    // "language_en" until it is set.
    const std::string& Language() const;
    void SetLanguage(std::string language);

    // English stands in for a missing translation. An unknown key is reported as missing and stands for itself.
    std::string Text(const std::string& key);

    Event<> onLanguageChanged;
};

std::string Localize(const std::string& key);

}  // namespace lark
