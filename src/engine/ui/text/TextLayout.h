// Breaks text into lines and finds the size at which they fit a box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace lark {

// From one baseline to the next, in ems.
inline constexpr float kLineSpacing = 1.25f;

struct TextLine {
    std::u32string characters;
    float width = 0;  // in ems
};

struct TextLayout {
    float fontSize = 0;
    std::vector<TextLine> lines;

    // In ems: one for the first line, and the spacing for each further one.
    float Height() const { return 1 + kLineSpacing * float(lines.size() - 1); }
};

// Lines break at spaces, after hyphens, and between Chinese or Japanese characters except where their punctuation
// forbids it. The text shrinks to half its size before a word is cut. Bytes that are not UTF-8 are left out.
TextLayout LayOutText(std::string_view text, Vec2 box, float fontSize, int maxLines);

// The box that the text needs at that size without wrapping.
Vec2 MeasureText(std::string_view text, float fontSize);

}  // namespace lark
