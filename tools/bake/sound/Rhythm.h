// The timing of one line of a score or a chart.
#pragma once

#include "bake/core/SourceLine.h"

namespace lark::bake {

// A word of a rhythm with its share of time, in beats.
struct Step {
    std::string word;
    double start = 0;
    double length = 0;
};

struct Rhythm {
    std::vector<Step> steps;
    int bars = 0;
};

// Reads the line from a word on as bars parted by "|". The words of a bar share it evenly, "a,b" divides one share
// further, "-" lengthens the step before it and "." is a rest.
Rhythm ReadRhythm(const SourceLine& line, size_t firstWord, int beatsPerBar);

}  // namespace lark::bake
