/*
 * Loads all texts once, at construction, and answers look-ups from memory. In the files a
 * bracketed line names a key, and the lines below it give its text by language. A look-up tries
 * the chosen language, then English, then falls back to the key itself. Changing the language
 * reloads nothing; it only tells the subscribers.
 */
#include "engine/ui/Localization.h"

#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/Text.h"

namespace lark {
namespace {

constexpr const char* kEnglish = "language_en";

std::string WithLineBreaks(std::string text) {
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

Localization::Localization() : mLanguage(kEnglish) {
    // With an error code, a folder that cannot be opened yields no files instead of throwing, and
    // each key then stands for itself.
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(Shared<Paths>().data / "texts", noFolder)) {
        if (file.path().extension() == ".ini") ReadTexts(ReadFile(file.path()).value_or(""));
    }
}

void Localization::ReadTexts(const std::string& ini) {
    std::istringstream lines(ini);
    // Local to one file, so a file cannot continue the key of another; a text before the first
    // bracketed line only causes a warning.
    std::string key;
    for (std::string line; std::getline(lines, line);) {
        line = Trimmed(line);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            key = line.substr(1, line.size() - 2);
        } else if (const size_t equals = line.find('='); equals != line.npos && !key.empty()) {
            // Only the first equals sign divides the line, so the text may contain more. A
            // repeated language replaces the earlier text.
            mTexts[key][Trimmed(line.substr(0, equals))] = WithLineBreaks(Trimmed(line.substr(equals + 1)));
        } else {
            Log::Warning("A line of the texts makes no sense: {}", line);
        }
    }
}

void Localization::SetLanguage(std::string language) {
    if (language == mLanguage) return;
    mLanguage = std::move(language);
    onLanguageChanged();
}

std::string Localization::Text(const std::string& key) {
    if (const auto entry = mTexts.find(key); entry != mTexts.end()) {
        for (const std::string& language : {mLanguage, std::string(kEnglish)}) {
            if (const auto text = entry->second.find(language); text != entry->second.end()) return text->second;
        }
    }
    Shared<Resources>().ReportMissing("text " + key);
    return key;
}

std::string Localize(const std::string& key) { return Shared<Localization>().Text(key); }

}  // namespace lark
