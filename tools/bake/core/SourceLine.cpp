/*
 * Splits a text into word lists, one for each row that still holds words, and reads numbers out of
 * them. ReadSourceLines goes through the rows once, from the top, so a phrase has to be defined
 * above its first use. Errors leave through Fail, which puts the line's place in front.
 */
#include "bake/core/SourceLine.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/system/Text.h"

namespace lark::bake {

void SourceLine::Fail(const std::string& problem) const { throw std::runtime_error(place + ": " + problem); }

const std::string& SourceLine::Word(size_t index) const {
    if (index >= words.size()) Fail("something is missing after '" + words.back() + "'");
    return words[index];
}

double SourceLine::ToNumber(const std::string& text) const {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the pointer test is what rejects
    // "12px"; "inf" and "nan" do parse, and isfinite turns them away.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        Fail("'" + text + "' is not a number");
    }
    return value;
}

std::pair<double, double> SourceLine::NumberPair(size_t index, char separator) const {
    const auto halves = SplitAt(Word(index), separator);
    return {ToNumber(halves.front()), ToNumber(halves.back())};
}

std::vector<SourceLine> ReadSourceLines(const std::string& text, const std::string& fileName) {
    std::vector<SourceLine> lines;
    std::map<std::string, std::vector<std::string>> phrases;
    int number = 0;
    for (const auto& row : SplitAt(text, '\n')) {
        SourceLine line{fileName + ":" + std::to_string(++number), {}};
        std::istringstream stream(row);
        // A '#' starts a comment only at the head of a word: "a#b" stays whole.
        for (std::string word; stream >> word && word[0] != '#';) {
            if (word[0] != '$') {
                line.words.push_back(word);
                continue;
            }
            const auto phrase = phrases.find(word.substr(1));
            if (phrase == phrases.end()) line.Fail("no earlier 'let' names " + word);
            // Phrases are stored already expanded, so one 'let' can build on another without
            // recursion here.
            line.words.insert(line.words.end(), phrase->second.begin(), phrase->second.end());
        }
        if (line.words.empty()) continue;
        if (line.words[0] == "let") {
            auto& phrase = phrases[line.Word(1)];
            // Repeating a name replaces its words for the rows below; rows already read keep the
            // old ones.
            phrase.assign(line.words.begin() + 2, line.words.end());
        } else {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace lark::bake
