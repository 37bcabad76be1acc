// Names of notes and chords, and the keys that an accompaniment picks from a chord. Keys are MIDI's: c4 is 60.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace lark::bake {

// Reads "c4", "f#5" or "bb3".
std::optional<int> KeyNamed(std::string_view name);

struct Chord {
    std::vector<int> tones;  // pitch classes: root, third, fifth and perhaps one more
    int bass = 0;

    // Reads "C", "F#m7" or "G7/B".
    static std::optional<Chord> Named(std::string_view name);

    bool Holds(int key) const;
    // "1" to "9" count the chord's tones up from the lowest key, "C" is all of them there, "R" is the bass note, and
    // "T", "F" and "O" are the third, fifth and octave above that. Any other symbol gives no key. Since every chord is
    // taken in the inversion next to one lowest key, the voices move by small steps.
    std::vector<int> Keys(char symbol, int lowestKey) const;
};

}  // namespace lark::bake
