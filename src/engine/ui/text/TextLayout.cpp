/*
 * Breaks a text into lines and finds the largest tried font size at which they fit the box. The
 * text is decoded once, then wrapped afresh for each size in turn. Widths are kept in ems, so
 * glyph advances stay the same while the room grows as the font shrinks. MeasureText uses the same
 * wrapping with endless room.
 */
#include "engine/ui/text/TextLayout.h"

#include <bit>
#include <limits>

#include "engine/scene/Shared.h"
#include "engine/ui/text/Fonts.h"

namespace lark {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．！？：；）」』】〕》〉”’…・ー～々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【〔《〈“‘(";

constexpr float kShrinkStep = .96f;
// Shares of the font size that was asked for.
constexpr float kSizeThatCutsWords = .5f;
constexpr float kSmallestSize = .1f;

// Lets a box exactly as large as its text still hold it when the summed advances come out a hair
// over.
constexpr float kRoundingError = 1e-3f;

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    char32_t character = 0;
    int missing = 0;
    for (const unsigned char byte : text) {
        // The leading one bits tell a UTF-8 byte's role: none for ASCII, one for a continuation,
        // two to four for the start of a sequence. E3 81 82 starts with 3 and two missing, then
        // becomes 0x3042. Stray continuations and sequences that break off add nothing.
        const int ones = std::countl_one(byte);
        if (ones == 1) {
            character = character << 6 | (byte & 0x3f);
            if (missing > 0 && --missing == 0) characters += character;
        } else {
            character = byte & (0x7f >> ones);
            missing = ones >= 2 && ones <= 4 ? ones - 1 : 0;
            if (ones == 0) characters += character;
        }
    }
    return characters;
}

// Korean is not among them: it is written with spaces.
bool IsWrittenWithoutSpaces(char32_t c) {
    return (c >= 0x2e80 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xffef);
}

// The long vowel mark counts as part of the word, but the middle dot does not, so a line may break
// after it.
bool IsKatakana(char32_t c) { return c >= U'ァ' && c <= U'ー' && c != U'・'; }

bool MayBreakBetween(char32_t before, char32_t after) {
    // These bans go before the permissions below. Refusing a break before a space keeps spaces at
    // the end of a line, where LineOf drops them.
    if (after == U' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    // A run of katakana is one word.
    if (IsKatakana(before) && IsKatakana(after)) return false;
    return before == U' ' || before == U'-' || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

TextLine LineOf(std::u32string_view characters) {
    // For an empty or blank line the search gives npos, and adding 1 wraps it to 0, so the line
    // comes out empty.
    TextLine line{std::u32string(characters.substr(0, characters.find_last_not_of(U' ') + 1))};
    for (const char32_t character : line.characters) line.width += Shared<Fonts>().Advance(character);
    return line;
}

// Adds the lines, and answers whether it had to cut a word.
bool Wrap(std::u32string_view text, float maxWidth, std::vector<TextLine>& lines) {
    auto& fonts = Shared<Fonts>();
    bool cutWord = false;
    size_t start = 0, lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < text.size();) {
        if (i > start && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += fonts.Advance(text[i]);
        if (text[i] == U'\n') {
            lines.push_back(LineOf(text.substr(start, i++ - start)));
        } else if (width > maxWidth && text[i] != U' ' && i > start) {
            // No break since the start means the word itself is cut here. Otherwise i goes back to
            // the break and what follows is measured again: with room for five equal characters,
            // "go home" overflows at the m, returns to the h and leaves "go". Requiring i > start
            // puts at least one character on a line, so the loop gets on even in a box narrower
            // than a glyph.
            cutWord |= lastBreak == start;
            if (lastBreak > start) i = lastBreak;
            lines.push_back(LineOf(text.substr(start, i - start)));
        } else {
            ++i;
            continue;
        }
        start = lastBreak = i;
        width = 0;
    }
    // Added even when empty, so there is at least one line, which WidthOf relies on.
    lines.push_back(LineOf(text.substr(start)));
    return cutWord;
}

float WidthOf(const TextLayout& layout) { return std::ranges::max_element(layout.lines, {}, &TextLine::width)->width; }

}  // namespace

TextLayout LayOutText(std::string_view text, Vec2 box, float fontSize, int maxLines) {
    const std::u32string characters = Decode(text);
    // Shrinking cannot take away the lines that the text itself asks for.
    const auto allowedLines = size_t(std::max<ptrdiff_t>(maxLines, std::ranges::count(characters, U'\n') + 1));
    for (float share = 1;; share *= kShrinkStep) {
        TextLayout layout{fontSize * share};
        // The room in ems: a width of 200 is 5 ems at size 40 and 10 at size 20.
        const Vec2 room = box / layout.fontSize + kRoundingError;
        const bool cutWord = Wrap(characters, room.x, layout.lines);
        const bool fits = WidthOf(layout) <= room.x && layout.Height() <= room.y &&
                          (maxLines <= 0 || layout.lines.size() <= allowedLines);
        // Cutting a word is put off until the size falls below half, at the 17th step. Below a
        // tenth the layout is returned whether it fits or not, which ends the loop.
        if ((fits && (!cutWord || share < kSizeThatCutsWords)) || share < kSmallestSize) return layout;
    }
}

Vec2 MeasureText(std::string_view text, float fontSize) {
    TextLayout layout;
    // With no limit to the width, only line feeds in the text start a new line.
    Wrap(Decode(text), std::numeric_limits<float>::infinity(), layout.lines);
    return Vec2(WidthOf(layout), kLineSpacing * float(layout.lines.size())) * fontSize;
}

}  // namespace lark
