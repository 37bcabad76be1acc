/*
 * Parses note and chord names into numbers and picks keys from a chord. TakePitch reads the letter
 * and accidental for both parsers, shortening the text as it goes, so each of them can check what
 * remains. Chords are stored as pitch classes from 0 to 11, and Keys turns these back into real
 * keys at or above a given one.
 */
#include "bake/sound/Harmony.h"

#include <algorithm>

namespace lark::bake {
namespace {

constexpr int kOctave = 12;

struct Quality {
    std::string_view suffix;
    int third, fifth, extra;
};

constexpr Quality kQualities[] = {
    {"", 4, 7, 0},  {"m", 3, 7, 0},  {"7", 4, 7, 10},  {"m7", 3, 7, 10}, {"maj7", 4, 7, 11},
    {"6", 4, 7, 9}, {"m6", 3, 7, 9}, {"sus", 5, 7, 0}, {"dim", 3, 6, 0}, {"add9", 4, 7, 2},
};

// Takes a letter and its accidental off the front. The seven letters are given from C up.
std::optional<int> TakePitch(std::string_view& text, std::string_view letters) {
    constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
    const size_t letter = text.empty() ? std::string_view::npos : letters.find(text[0]);
    if (letter == std::string_view::npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return kSemitones[letter] + accidental;
}

// The second modulo is for negative keys, whose remainder is negative in C++: -1 becomes 11.
int PitchClass(int key) { return (key % kOctave + kOctave) % kOctave; }
int FirstFrom(int lowestKey, int pitchClass) { return lowestKey + PitchClass(pitchClass - lowestKey); }

}  // namespace

std::optional<int> KeyNamed(std::string_view name) {
    const auto pitch = TakePitch(name, "cdefgab");
    if (!pitch || name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
    // "bb3" is b lowered to 10, so (3 + 1) * 12 + 10 = 58.
    return (name[0] - '0' + 1) * kOctave + *pitch;
}

std::optional<Chord> Chord::Named(std::string_view name) {
    const auto root = TakePitch(name, "CDEFGAB");
    const auto suffix = name.substr(0, name.find('/'));
    const auto* quality = std::ranges::find(kQualities, suffix, &Quality::suffix);
    if (!root || quality == std::end(kQualities)) return std::nullopt;

    // Without a slash the root is also the bass. "G7/B" has the tones 7, 11, 2 and 5 over bass 11;
    // "C/" is refused, since a slash must be followed by a pitch and nothing more.
    auto bass = root;
    name.remove_prefix(suffix.size());
    if (!name.empty()) {
        name.remove_prefix(1);
        bass = TakePitch(name, "CDEFGAB");
        if (!bass || !name.empty()) return std::nullopt;
    }
    Chord chord{{PitchClass(*root), PitchClass(*root + quality->third), PitchClass(*root + quality->fifth)},
                PitchClass(*bass)};
    if (quality->extra != 0) chord.tones.push_back(PitchClass(*root + quality->extra));
    return chord;
}

bool Chord::Holds(int key) const { return std::ranges::count(tones, PitchClass(key)) > 0; }

std::vector<int> Chord::Keys(char symbol, int lowestKey) const {
    // Climbs key by key, so it needs at least one tone to come to an end; Named gives three or
    // more. For C major from 55, it finds 55, 60, 64 and then 67.
    const auto ladder = [&](size_t count) {
        std::vector<int> keys;
        for (int key = lowestKey; keys.size() < count; ++key) {
            if (Holds(key)) keys.push_back(key);
        }
        return keys;
    };
    if (symbol >= '1' && symbol <= '9') return {ladder(symbol - '0').back()};

    const int bassKey = FirstFrom(lowestKey, bass);
    switch (symbol) {
        case 'C': return ladder(tones.size());
        case 'R': return {bassKey};
        // Counted from the bass key, which may itself be the answer: for "G7/B" from 48, both "R"
        // and "T" give 59.
        case 'T': return {FirstFrom(bassKey, tones[1])};
        case 'F': return {FirstFrom(bassKey, tones[2])};
        case 'O': return {bassKey + kOctave};
        default: return {};
    }
}

}  // namespace lark::bake
