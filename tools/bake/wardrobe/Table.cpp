/*
 * Splits a table's text into sections and turns their values into text, numbers, colours and word
 * lists when asked. ReadTable copies the current defaults into each row as its section opens, so a
 * getter has one map to look in. Values stay as text until a getter converts them, so a malformed
 * one throws when it is first read and not while the table loads. Getters report through Fail,
 * which gives the line of the section's header and not that of the key.
 */
#include "bake/wardrobe/Table.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "bake/core/Files.h"
#include "bake/doll/mesh/Curves.h"
#include "engine/system/Text.h"

namespace lark::bake {
namespace {

std::vector<std::string> WordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

Row::Row(fs::path file, int line, std::string name, std::map<std::string, std::string> values)
    : mFile(std::move(file)), mLine(line), mName(std::move(name)), mValues(std::move(values)) {}

std::string Row::Text(const std::string& key, std::optional<std::string> fallback) const {
    // A key that is written with nothing after its equals sign is present, so it gives empty text
    // and not the fallback.
    if (Has(key)) return mValues.at(key);
    if (!fallback) Fail("has no \"" + key + "\"");
    return *fallback;
}

float Row::Number(const std::string& key, std::optional<float> fallback) const {
    // With no fallback, a missing key goes on to Text, which throws for it.
    return fallback && !Has(key) ? *fallback : ToNumber(Text(key));
}

Vec3 Row::Tone(const std::string& key, std::optional<Vec3> fallback) const {
    return fallback && !Has(key) ? *fallback : ToTone(Text(key));
}

std::vector<std::string> Row::Words(const std::string& key) const { return WordsOf(Text(key, "")); }

std::vector<std::vector<std::string>> Row::Groups(const std::string& key) const {
    std::vector<std::vector<std::string>> groups;
    std::istringstream stream(Text(key, ""));
    // "a b,,c" gives three groups, the middle one empty. Empty text gives none, and a comma at the
    // very end adds none.
    for (std::string group; std::getline(stream, group, ',');) groups.push_back(WordsOf(group));
    return groups;
}

float Row::ToNumber(const std::string& word) const {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up: "1.5" passes, while "1.5x" stops early and fails.
    if (error != std::errc() || end != word.data() + word.size()) Fail("\"" + word + "\" is not a number");
    return number;
}

Vec3 Row::ToTone(const std::string& word) const {
    unsigned hex = 0;
    // The length is tested first, because the later tests index up to the seventh character.
    if (word.size() != 7 || word[0] != '#' || std::from_chars(&word[1], &word[7], hex, 16).ptr != &word[7])
        Fail("\"" + word + "\" is not a colour");
    return Hue(hex);
}

void Row::Fail(const std::string& problem) const {
    throw std::runtime_error(fmt::format("{}:{}: [{}] {}", mFile.string(), mLine, mName, problem));
}

std::vector<Row> ReadTable(const fs::path& file) {
    std::vector<Row> rows;
    std::map<std::string, std::string> defaults;
    bool inDefaults = true;
    std::istringstream text(ReadBytes(file));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        line = Trimmed(line);
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            // A second [*] starts from nothing. Rows already made keep their own copies of the
            // earlier defaults.
            inDefaults = line == "[*]";
            if (inDefaults)
                defaults.clear();
            else
                rows.emplace_back(file, number, line.substr(1, line.size() - 2), defaults);
            continue;
        }
        // The first equals sign splits the line, so a value may contain more of them.
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            throw std::runtime_error(fmt::format("{}:{}: neither a [section] nor key = value", file.string(), number));
        const std::string key = Trimmed(line.substr(0, equals)), value = Trimmed(line.substr(equals + 1));
        // Lines before the first header count as defaults too, so rows.back() is reached only once
        // there is a row.
        if (inDefaults)
            defaults[key] = value;
        else
            rows.back().Set(key, value);
    }
    return rows;
}

}  // namespace lark::bake
