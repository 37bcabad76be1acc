// The game's texts in the chosen language. Shared; docs/formats.md describes the files.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Event.h"

namespace lark {

class Localization {
public:
    Localization();

    // "language_en" until it is set.
    const std::string& Language() const { return mLanguage; }
    void SetLanguage(std::string language);

    // English stands in for a missing translation. An unknown key is reported as missing and stands for itself.
    std::string Text(const std::string& key);

    Event<> onLanguageChanged;

private:
    void ReadTexts(const std::string& ini);

    std::string mLanguage;
    std::map<std::string, std::map<std::string, std::string>> mTexts;  // by key, then by language
};

std::string Localize(const std::string& key);

}  // namespace lark
