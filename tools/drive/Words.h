// One line of a script, read word by word. Double quotes join words, and # starts a comment.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "engine/math/Math.h"

namespace lark {

// A script cannot go on.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Words {
public:
    explicit Words(const std::string& line);

    bool AtEnd() const { return mWords.empty(); }
    // Takes the next word if it is that one.
    bool Take(const std::string& word);

    // These throw a DriveError when the line does not go on so.
    std::string Text();
    float Number();
    // X Y from the window's top left, as the engine's pixels from the bottom left.
    Vec2 Point();
    void ExpectEnd() const;

private:
    std::deque<std::string> mWords;
};

}  // namespace lark
