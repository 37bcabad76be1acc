/*
 * Splits a line into words once, then hands them out from the front, so callers must ask in the
 * script's order.
 */
#include "drive/Words.h"

#include <iomanip>
#include <sstream>

#include "engine/scene/Shared.h"
#include "engine/system/Application.h"

namespace lark {

Words::Words(const std::string& line) {
    std::istringstream in(line);
    // # starts a comment only where a word would begin: a#b stays whole.
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) mWords.push_back(word);
}

bool Words::Take(const std::string& word) {
    if (AtEnd() || mWords.front() != word) return false;
    mWords.pop_front();
    return true;
}

std::string Words::Text() {
    if (AtEnd()) throw DriveError("the line ends too early");
    std::string word = std::move(mWords.front());
    mWords.pop_front();
    return word;
}

float Words::Number() {
    const std::string word = Text();
    std::istringstream in(word);
    float number = 0;
    // Reading must reach the end of the word, so 3s is refused.
    if (!(in >> number) || !in.eof()) throw DriveError(word + " is not a number");
    return number;
}

Vec2 Words::Point() {
    const float x = Number(), y = Number();
    // Aims at the pixel's middle: with a height of 720, 10 20 becomes 10.5, 699.5.
    return {x + .5f, Shared<Application>().screenHeight - y - .5f};
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw DriveError("unexpected " + mWords.front());
}

}  // namespace lark
