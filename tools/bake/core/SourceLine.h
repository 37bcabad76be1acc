// One line of a score, a chart or a clip, split into words, that knows where it stands so that errors can name the
// place.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lark::bake {

struct SourceLine {
    std::string place;  // "file:line"
    std::vector<std::string> words;

    [[noreturn]] void Fail(const std::string& problem) const;
    const std::string& Word(size_t index) const;
    double Number(size_t index) const { return ToNumber(Word(index)); }
    double ToNumber(const std::string& text) const;
    // Two numbers with the separator between them; a lone number serves as both.
    std::pair<double, double> NumberPair(size_t index, char separator) const;
};

// Drops comments and empty lines, and replaces each "$name" with the words of the earlier line "let name ...".
std::vector<SourceLine> ReadSourceLines(const std::string& text, const std::string& fileName);

}  // namespace lark::bake
