// The dance's targets, laid on the beat grid of its music. See docs/sound.md.
#pragma once

#include <string>
#include <vector>

#include "bake/sound/Score.h"

namespace lark::bake {

// UI units from the centre of the screen.
struct ChartPoint {
    double x = 0;
    double y = 0;
};

struct ChartEntry {
    double seconds = 0;              // the beat on which a press is perfect, from the start of the music
    std::vector<ChartPoint> points;  // one target, or the two halves of a pair
};

struct Chart {
    std::string name;
    std::vector<ChartEntry> entries;

    std::string ToJson() const;
};

// Reads every chart of a file. Throws, naming the file and the line, also when a target could not be played.
std::vector<Chart> ReadCharts(const std::string& text, const std::string& fileName, const Score& music);

}  // namespace lark::bake
