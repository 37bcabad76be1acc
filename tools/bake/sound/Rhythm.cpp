/*
 * Groups the words into bars first, because a bar's beats can be shared out only once its words
 * are counted, then turns each word into a timed step and drops the rests last.
 */
#include "bake/sound/Rhythm.h"
#include "engine/system/Text.h"

namespace lark::bake {

Rhythm ReadRhythm(const SourceLine& line, size_t firstWord, int beatsPerBar) {
    std::vector<std::vector<std::string>> bars(1);
    for (size_t i = firstWord; i < line.words.size(); ++i) {
        if (line.words[i] == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(line.words[i]);
        }
    }

    Rhythm rhythm;
    for (const auto& bar : bars) {
        const int count = static_cast<int>(bar.size());
        // Four beats take 1, 2, 4, 8 or 12 words, but not 3 or 6. An empty bar is caught first,
        // before it could divide by zero.
        if (count == 0 || (count % beatsPerBar != 0 && beatsPerBar % count != 0)) {
            line.Fail("bar " + std::to_string(rhythm.bars + 1) + " has " + std::to_string(count) +
                      " steps, which do not fit " + std::to_string(beatsPerBar) + " beats");
        }
        const double share = static_cast<double>(beatsPerBar) / count;
        for (int i = 0; i < count; ++i) {
            const auto words = SplitAt(bar[i], ',');
            const double length = share / static_cast<double>(words.size());
            double start = rhythm.bars * beatsPerBar + i * share;
            for (const auto& word : words) {
                if (word.empty()) line.Fail("'" + bar[i] + "' has a stray comma");
                // The step before may lie in an earlier bar, so a note can be held across "|".
                if (word == "-" && !rhythm.steps.empty()) {
                    rhythm.steps.back().length += length;
                } else {
                    rhythm.steps.push_back({word, start, length});
                }
                start += length;
            }
        }
        ++rhythm.bars;
    }
    // Rests stay until now so that a "-" after one lengthens the rest and not the note before it.
    std::erase_if(rhythm.steps, [](const Step& step) { return step.word == "."; });
    return rhythm;
}

}  // namespace lark::bake
