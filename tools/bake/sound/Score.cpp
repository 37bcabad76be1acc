/*
 * Parses a score file in two stages: the lines of a sound are gathered into tracks, layers and
 * sections, then the sections are written out as notes and chords in playing order. ReadScores
 * cuts the text at the headings and gives each sound its own ScoreReader. During the second stage
 * mScore.bars is the bar at which the current section starts, and it ends as the length of the
 * piece. Code after a call to SourceLine::Fail relies on that call not returning.
 */
#include "bake/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "bake/sound/Rhythm.h"
#include "engine/system/Text.h"

namespace lark::bake {
namespace {

// Beats are sums of fractions such as thirds, so two that should be equal may differ by a rounding
// error. Comparisons allow for this much.
constexpr double kInstant = 1e-6;  // in beats
constexpr int kAccent = 16;

struct Kind {
    std::string_view name;
    bool isStereo;
    double loudnessDb, reverb;
};

// Starting values for a heading: its "level" is added to the loudness, while its "reverb" replaces
// the one here.
constexpr Kind kKinds[] = {{"music", true, -21, 0.3}, {"voice", false, -19, 0.2}, {"effect", false, -19, 0.12}};

struct Dynamic {
    std::string_view mark;
    int velocity;
};

constexpr Dynamic kDynamics[] = {{"pp", 52}, {"p", 64}, {"mp", 75}, {"mf", 85}, {"f", 96}, {"ff", 106}};

// The lines of a section by their first word: "chords" or a track's name.
struct Section {
    // The least length. A longer line stretches the section when it is written out.
    int bars = 0;
    std::map<std::string, SourceLine> lines;
};

// What the words before a line's first bar ask for.
struct Manner {
    int fromVelocity = 85;
    int toVelocity = 85;
    int transpose = 0;
    size_t firstNoteWord = 1;
};

// Null for a line that is no heading. ReadScores also uses this as its test for where the next
// sound begins.
const Kind* FindKind(const SourceLine& line) {
    const auto* kind = std::ranges::find(kKinds, line.words[0], &Kind::name);
    return kind == std::end(kKinds) ? nullptr : kind;
}

double Within(const SourceLine& line, size_t index, double least, double most) {
    const double value = line.Number(index);
    if (value < least || value > most) line.Fail("'" + line.words[index] + "' is out of range");
    return value;
}

// Takes words until one is neither a dynamic nor an octave shift, and that one starts the notes. A
// plain "p" splits into a single part, which is both front and back, so the velocity stays at 64,
// while "p>f" goes from 64 to 96. Shifts add up: "up up" is 24 semitones.
Manner ReadManner(const SourceLine& line) {
    Manner manner;
    for (;; ++manner.firstNoteWord) {
        const auto& word = line.Word(manner.firstNoteWord);
        const auto marks = SplitAt(word, '>');
        const auto* from = std::ranges::find(kDynamics, marks.front(), &Dynamic::mark);
        const auto* to = std::ranges::find(kDynamics, marks.back(), &Dynamic::mark);
        if (from != std::end(kDynamics) && to != std::end(kDynamics)) {
            manner.fromVelocity = from->velocity;
            manner.toVelocity = to->velocity;
        } else if (word == "up" || word == "down") {
            manner.transpose += word == "up" ? 12 : -12;
        } else {
            return manner;
        }
    }
}

// After the instrument and the level come pairs of an option and its value. The track is named
// after its instrument unless "as" renames it, which lets two tracks of one instrument have lines
// of their own.
Track ReadTrack(const SourceLine& line) {
    const Instrument* instrument = FindInstrument(line.Word(1));
    if (!instrument) line.Fail("there is no instrument '" + line.Word(1) + "'");
    Track track{line.Word(1), *instrument, line.Number(2)};
    for (size_t i = 3; i < line.words.size(); i += 2) {
        const auto& option = line.words[i];
        if (option == "as") {
            track.name = line.Word(i + 1);
        } else if (option == "pan") {
            track.pan = Within(line, i + 1, -1, 1);
        } else if (option == "hold") {
            track.hold = Within(line, i + 1, 0.1, 4);
        } else if (const auto key = KeyNamed(line.Word(i + 1)); key && option == "from") {
            track.lowestKey = *key;
        } else {
            line.Fail("a track has no '" + option + " " + line.Word(i + 1) + "'");
        }
    }
    return track;
}

Layer ReadLayer(const SourceLine& line) {
    struct Option {
        std::string_view name;
        double Layer::*field;
        double least;
    };
    // Length, attack and resonance must stay above zero because the synthesis divides by them. All
    // of these options share an upper limit of 60.
    constexpr Option kOptions[] = {
        {"at", &Layer::start, 0},        {"for", &Layer::length, 0.001}, {"attack", &Layer::attack, 0.0001},
        {"release", &Layer::release, 0}, {"q", &Layer::resonance, 0.1},  {"wobble", &Layer::wobbleHz, 0},
        {"over", &Layer::spread, 0},
    };
    Layer layer;
    layer.isNoise = line.words[0] == "noise";
    std::tie(layer.fromHz, layer.toHz) = line.NumberPair(1, '>');
    if (std::min(layer.fromHz, layer.toHz) < 20 || std::max(layer.fromHz, layer.toHz) > 12000) {
        line.Fail("a pitch lies between 20 and 12000 Hz");
    }
    layer.levelDb = line.Number(2);
    for (size_t i = 3; i < line.words.size(); i += 2) {
        const auto* option = std::ranges::find(kOptions, line.words[i], &Option::name);
        if (option != std::end(kOptions)) {
            layer.*option->field = Within(line, i + 1, option->least, 60);
        } else if (line.words[i] == "times") {
            layer.count = static_cast<int>(Within(line, i + 1, 1, 10000));
        } else {
            line.Fail("a layer has no '" + line.words[i] + "'");
        }
    }
    return layer;
}

// Reads the lines of one sound, then writes its sections out in playing order.
class ScoreReader {
public:
    // Sections are written out only after every line is read, so a line that comes after "play"
    // still counts. The score is moved out at the end, so a reader serves for one sound.
    Score Read(std::span<const SourceLine> lines) {
        ReadHeading(lines.front());
        for (const auto& line : lines.subspan(1)) ReadLine(line);
        // Without a "play" line the piece is the unnamed section, which holds the lines before the
        // first "section".
        if (mOrder.empty()) mOrder.push_back(&mSections[""]);
        for (const Section* section : mOrder) WriteOut(*section);

        const bool hasNotes = std::ranges::any_of(mScore.tracks, [](const Track& t) { return !t.notes.empty(); });
        if (!hasNotes && mScore.layers.empty()) lines.front().Fail("'" + mScore.name + "' plays nothing");
        // A sound made of layers alone has no bars unless its heading gives them, and folding a
        // loop of no length would divide by zero.
        if (mScore.loops && mScore.bars == 0) lines.front().Fail("a loop needs a length in bars");
        return std::move(mScore);
    }

private:
    void ReadHeading(const SourceLine& line) {
        const Kind* kind = FindKind(line);
        if (!kind) line.Fail("a sound begins with 'music', 'voice' or 'effect'");
        mScore = {line.Word(1), kind->isStereo, false, kind->loudnessDb, kind->reverb};
        for (size_t i = 2; i < line.words.size(); ++i) {
            const auto& option = line.words[i];
            if (option == "loop") {
                mScore.loops = true;
            } else if (option == "tempo") {
                mScore.tempo = Within(line, ++i, 20, 600);
            } else if (option == "beats") {
                mScore.beatsPerBar = static_cast<int>(Within(line, ++i, 1, 12));
            } else if (option == "bars") {
                // No section has been opened yet, so this sets the length of the unnamed one.
                mSection->bars = static_cast<int>(Within(line, ++i, 1, 256));
            } else if (option == "swing") {
                mScore.swing = Within(line, ++i, 0, 0.25);
            } else if (option == "reverb") {
                mScore.reverb = Within(line, ++i, 0, 1);
            } else if (option == "level") {
                mScore.loudnessDb += line.Number(++i);
            } else {
                line.Fail("a sound has no '" + option + "'");
            }
        }
    }

    void ReadLine(const SourceLine& line) {
        const auto& command = line.words[0];
        if (command == "track") {
            mScore.tracks.push_back(ReadTrack(line));
        } else if (command == "tone" || command == "noise") {
            mScore.layers.push_back(ReadLayer(line));
        } else if (command == "section") {
            // The model is copied before the new section is stored, so later changes to either
            // leave the other alone, and a section may even be modelled on itself. Declaring a
            // name again replaces its content.
            const Section model = line.words.size() > 2 && line.words[2] == "like" ? SectionAt(line, 3) : Section{};
            mSection = &(mSections[line.Word(1)] = model);
        } else if (command == "play") {
            // Pointers into a std::map stay valid as sections are added. Redefining a section
            // therefore also changes plays that were listed earlier.
            for (size_t i = 1; i < line.words.size(); ++i) mOrder.push_back(&SectionAt(line, i));
        } else if (command == "chords" || std::ranges::count(mScore.tracks, command, &Track::name) > 0) {
            // A second line for the same name replaces the first, which is how a section "like"
            // another varies a single part.
            mSection->lines[command] = line;
        } else {
            line.Fail("'" + command + "' is neither a command nor a track");
        }
    }

    const Section& SectionAt(const SourceLine& line, size_t index) const {
        const auto found = mSections.find(line.Word(index));
        if (found == mSections.end()) line.Fail("there is no section '" + line.Word(index) + "'");
        return found->second;
    }

    // Writes one section at the current end of the piece. Chords come before the tracks because
    // NotesOf looks them up, and they are appended in playing order, which keeps the list sorted
    // for its binary searches. The bar count rises last, since everything before it takes it as
    // the section's start.
    void WriteOut(const Section& section) {
        int bars = section.bars;
        for (const auto& [name, line] : section.lines) {
            // Two separators part three bars.
            bars = std::max(bars, static_cast<int>(std::ranges::count(line.words, "|")) + 1);
        }
        if (const auto line = section.lines.find("chords"); line != section.lines.end()) {
            for (const Step& step : Repeated(line->second, 1, bars)) {
                const auto chord = Chord::Named(step.word);
                if (!chord) line->second.Fail("'" + step.word + "' is not a chord");
                mScore.chords.push_back({step.start, *chord});
            }
        }
        for (Track& track : mScore.tracks) {
            const auto line = section.lines.find(track.name);
            if (line != section.lines.end()) WriteOut(track, line->second, bars);
        }
        mScore.bars += bars;
    }

    // The line's steps, repeated to fill the section and counted from the start of the piece.
    std::vector<Step> Repeated(const SourceLine& line, size_t firstWord, int bars) const {
        const Rhythm rhythm = ReadRhythm(line, firstWord, mScore.beatsPerBar);
        // A pattern of two bars fills a section of four but not of five. ReadRhythm returns at
        // least one bar, so this cannot divide by zero.
        if (bars % rhythm.bars != 0) {
            line.Fail(std::to_string(rhythm.bars) + " bars do not fill a section of " + std::to_string(bars));
        }
        std::vector<Step> steps;
        for (int bar = 0; bar < bars; bar += rhythm.bars) {
            for (const Step& step : rhythm.steps) {
                // In four beats, a step at 1.5 on the second round of a two-bar pattern, in a
                // section that starts at bar 8, falls on beat 1.5 + (8 + 2) * 4 = 41.5.
                steps.push_back({step.word, step.start + (mScore.bars + bar) * mScore.beatsPerBar, step.length});
            }
        }
        return steps;
    }

    void WriteOut(Track& track, const SourceLine& line, int bars) const {
        const Manner manner = ReadManner(line);
        for (Step step : Repeated(line, manner.firstNoteWord, bars)) {
            // Runs from 0 at the section's start towards 1 at its end, across all repeats of the
            // pattern. Under "p>f" a step halfway through gets a velocity of 80.
            const double progress = (step.start / mScore.beatsPerBar - mScore.bars) / bars;
            int velocity = static_cast<int>(std::lerp(manner.fromVelocity, manner.toVelocity, progress));
            // The mark is taken off before the word is split, so it applies to every note of a "+"
            // group. The sum may leave the valid range here, as the sampler clamps it.
            if (step.word.ends_with('!') || step.word.ends_with('?')) {
                velocity += step.word.ends_with('!') ? kAccent : -kAccent;
                step.word.pop_back();
            }
            for (const auto& symbol : SplitAt(step.word, '+')) {
                for (const Note& note : NotesOf(symbol, step, track, line)) {
                    track.notes.push_back({note.beat, note.beats, note.key + manner.transpose, velocity});
                }
            }
        }
    }

    // Gives the notes of one symbol before transposition. A drum accepts only "x", and elsewhere a
    // key's name is tried before a chord tone, so a symbol that could be either is a fixed key.
    std::vector<Note> NotesOf(const std::string& symbol, const Step& step, const Track& track,
                              const SourceLine& line) const {
        if (track.instrument.IsDrum()) {
            if (symbol != "x") line.Fail("a drum plays 'x', not '" + symbol + "'");
            return {{step.start, step.length, track.instrument.drumKey}};
        }
        if (const auto key = KeyNamed(symbol)) return {{step.start, step.length, *key}};

        // A chord tone that is held into the next chord moves with it.
        std::vector<Note> notes;
        const double end = step.start + step.length;
        // Cuts the step at each chord change: a tone from beat 2 to 6 with a new chord at 4 gives
        // one note from 2 to 4 and another from 4 to 6. The next chord is sought beyond the
        // tolerance, so every round moves forward and no sliver of a note is left.
        for (double beat = step.start; beat < end - kInstant;) {
            const Chord* chord = mScore.ChordAt(beat);
            const auto keys =
                chord && symbol.size() == 1 ? chord->Keys(symbol[0], track.lowestKey) : std::vector<int>{};
            if (keys.empty()) line.Fail("'" + symbol + "' is neither a note nor a tone of a chord");
            const auto next = std::ranges::upper_bound(mScore.chords, beat + kInstant, {}, &TimedChord::beat);
            const double until = next == mScore.chords.end() ? end : std::min(end, next->beat);
            for (int key : keys) notes.push_back({beat, until - beat, key});
            beat = until;
        }
        return notes;
    }

    Score mScore;
    std::map<std::string, Section> mSections;
    // Must be declared after the map it points into. It is the section that receives the lines
    // being read.
    Section* mSection = &mSections[""];
    std::vector<const Section*> mOrder;
};

}  // namespace

// The last chord to start at or before the beat, or null ahead of the first. A chord lasts until
// the next one, even into a section that has no chords.
const Chord* Score::ChordAt(double beat) const {
    const auto next = std::ranges::upper_bound(chords, beat + kInstant, {}, &TimedChord::beat);
    return next == chords.begin() ? nullptr : &std::prev(next)->chord;
}

std::vector<Score> ReadScores(const std::string& text, const std::string& fileName) {
    const auto lines = ReadSourceLines(text, fileName);
    std::vector<Score> scores;
    for (auto first = lines.begin(); first != lines.end();) {
        // The search starts after the current heading, or it would find that one again. Text ahead
        // of the first heading becomes a sound of its own, which ReadHeading rejects.
        const auto next = std::find_if(first + 1, lines.end(), FindKind);
        scores.push_back(ScoreReader().Read({first, next}));
        first = next;
    }
    return scores;
}

}  // namespace lark::bake
