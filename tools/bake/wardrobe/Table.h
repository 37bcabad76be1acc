// The wardrobe's tables: files of `[name]` sections with `key = value` lines.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace lark::bake {

// One section. A value that is malformed, or missing and without a fallback, throws with the file and the line.
class Row {
public:
    Row(std::filesystem::path file, int line, std::string name, std::map<std::string, std::string> values);

    const std::string& Name() const { return mName; }
    const std::filesystem::path& File() const { return mFile; }
    const std::map<std::string, std::string>& Values() const { return mValues; }
    void Set(const std::string& key, std::string value) { mValues[key] = std::move(value); }

    bool Has(const std::string& key) const { return mValues.contains(key); }
    bool Flag(const std::string& key) const { return Text(key, "no") == "yes"; }
    std::string Text(const std::string& key, std::optional<std::string> fallback = {}) const;
    float Number(const std::string& key, std::optional<float> fallback = {}) const;
    Vec3 Tone(const std::string& key, std::optional<Vec3> fallback = {}) const;  // written #rrggbb

    // Separated by spaces; none if the key is missing.
    std::vector<std::string> Words(const std::string& key) const;
    // Separated by commas, each split into its words.
    std::vector<std::vector<std::string>> Groups(const std::string& key) const;
    float ToNumber(const std::string& word) const;
    Vec3 ToTone(const std::string& word) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::filesystem::path mFile;
    int mLine;
    std::string mName;
    std::map<std::string, std::string> mValues;
};

// Lines that start with ';' are comments. A `[*]` section holds the defaults of the sections up to the next one.
std::vector<Row> ReadTable(const std::filesystem::path& file);

}  // namespace lark::bake
