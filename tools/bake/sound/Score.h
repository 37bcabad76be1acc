// A sound as its score file describes it, with every section and pattern written out. See docs/sound.md.
#pragma once

#include <string>
#include <vector>

#include "bake/sound/Harmony.h"
#include "bake/sound/Instrument.h"

namespace lark::bake {

struct Note {
    double beat = 0;
    double beats = 0;
    int key = 0;
    int velocity = 0;
};

// One player of the band.
struct Track {
    std::string name;
    Instrument instrument;
    double levelDb = 0;  // measured loudness against the other tracks and layers, whatever the instrument's own
    double pan = 0;
    double hold = 0.95;  // the share of its written length for which a note is held
    int lowestKey = 55;
    std::vector<Note> notes;
};

// A synthesised sine or band of noise, for what no instrument plays. Times are seconds.
struct Layer {
    bool isNoise = false;
    double start = 0;
    double length = 0.1;
    double fromHz = 440;
    double toHz = 440;
    double levelDb = 0;
    double attack = 0.004;
    double release = 0;  // 0: dies away from the attack on
    double resonance = 1;
    double wobbleHz = 0;
    int count = 1;  // above 1: so many grains of varied pitch and strength, scattered over `spread`
    double spread = 0;
};

struct TimedChord {
    double beat = 0;
    Chord chord;
};

struct Score {
    std::string name;
    bool isStereo = false;
    bool loops = false;
    double loudnessDb = 0;
    double reverb = 0;
    double tempo = 120;
    int beatsPerBar = 4;
    double swing = 0;  // the beats by which the second quaver of each beat comes late
    int bars = 0;
    std::vector<Track> tracks;
    std::vector<Layer> layers;
    std::vector<TimedChord> chords;

    double SecondsAt(double beat) const { return beat * 60 / tempo; }
    double Seconds() const { return SecondsAt(bars * beatsPerBar); }
    const Chord* ChordAt(double beat) const;
};

// Reads every sound of a score file. Throws an error that names the file and the line.
std::vector<Score> ReadScores(const std::string& text, const std::string& fileName);

}  // namespace lark::bake
