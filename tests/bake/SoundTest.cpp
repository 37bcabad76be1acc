/*
 * Turns short scores and charts, written as text, into notes, sound and targets, and compares them
 * with values worked out by hand. Read parses a score; the score tests look at its notes or its
 * error messages, the mixdown tests pass it on to MixDown and measure the signal, and the chart
 * tests lay targets against the shipped dance music. Scores and charts under content are read by
 * relative path, so the tests have to run from the folder that holds it.
 */
#include <gmock/gmock.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

#include "bake/core/Files.h"
#include "bake/sound/Chart.h"
#include "bake/sound/Mixdown.h"
#include "bake/sound/OggEncoder.h"

namespace lark::bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Keeps only the first score of the text, and at() throws if there is none. Errors in the text
// cite the name test.score.
Score Read(const std::string& text) { return ReadScores(text, "test.score").at(0); }
Score DanceMusic() { return Read(ReadBytes("content/sound/music/dance_music.score")); }

std::vector<float> DecodeMono(const std::string& ogg) {
    const fs::path path = fs::temp_directory_path() / ("larkspin-sound-" + std::to_string(getpid()) + ".ogg");
    WriteBytes(path, ogg);
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    // Frames equal samples only with one channel, which is what callers must encode. The resize
    // then drops whatever could not be read.
    std::vector<float> samples(info.frames);
    samples.resize(sf_read_float(file, samples.data(), info.frames));
    sf_close(file);
    fs::remove(path);
    return samples;
}

TEST(Score, WritesOutSectionsPatternsAndChords) {
    const Score score = Read(R"(music test beats 3
        track flute 0
        track cello 0 from c2  # the bass
        let tune f#5 - c5,d5! | - . .
        section a
        chords C - G/B | F
        flute  p $tune
        cello  R
        section b like a
        flute  up ff c4+e4 | .
        cello  .
        play a b)");
    EXPECT_EQ(score.bars, 4);
    // Fields are start beat, length in beats, key and loudness. The first - holds f#5 for a second
    // beat, c5,d5 share the third, and the - after the bar line carries d5 on, so it lasts .5 + 1
    // = 1.5 beats; its ! lifts 64 to 80. In section b, up raises c4 and e4 an octave, from 60 and
    // 64 to 72 and 76, and a lone step fills the 3 beats.
    EXPECT_THAT(score.tracks[0].notes,
                ElementsAre(FieldsAre(0, 2, 78, 64), FieldsAre(2, 0.5, 72, 64), FieldsAre(2.5, 1.5, 74, 80),
                            FieldsAre(6, 3, 72, 106), FieldsAre(6, 3, 76, 106)));
    // R plays each chord's bass for as long as the chord lasts, placed from c2, key 36, upwards: C
    // is 36, the B under G is 47 and F is 41. Section b adds nothing, since its cello line is a
    // rest.
    EXPECT_THAT(score.tracks[1].notes,
                ElementsAre(FieldsAre(0, 2, 36, 85), FieldsAre(2, 1, 47, 85), FieldsAre(3, 3, 41, 85)));
}

TEST(Score, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"flute c4 d4 e4", "bar 1 has 3 steps"},
        {"flute h4", "'h4' is neither"},
        {"flute R", "'R' is neither"},
        {"flute $tune", "no earlier 'let'"},
        {"chords Cfoo", "'Cfoo' is not a chord"},
        {"flute . | . | .\nchords C | C | C | C", "3 bars do not fill"},
        {"track kazoo 0", "there is no instrument"},
        {"tone 440 loud", "'loud' is not a number"},
        {"play coda", "there is no section"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Read(std::string("effect test\ntrack flute 0\n") + c.first); },
                    ThrowsMessage<std::exception>(HasSubstr(std::string("test.score:3: ") + c.second)));
    }
}

TEST(Score, NoShippedTuneDwellsOnANoteThatClashesWithItsChord) {
    int checked = 0;
    for (const fs::path& file : FilesBelow("content/sound/music")) {
        const Score score = Read(ReadBytes(file));
        for (const Track& track : score.tracks) {
            for (const Note& note : track.notes) {
                // A walking bass may pass through anything.
                if (track.instrument.IsDrum() || note.beats < 1 || note.key < 55) continue;
                const Chord& chord = *score.ChordAt(note.beat);
                // A long note fails only if it is outside the chord and a semitone above one of
                // its notes: where the chord holds 64 but not 65, 65 fails and 66 passes. Only the
                // chord at the note's start counts.
                EXPECT_TRUE(chord.Holds(note.key) || !chord.Holds(note.key - 1))
                    << score.name << ", " << track.name << ", bar " << note.beat / score.beatsPerBar;
                ++checked;
            }
        }
    }
    // Without this the test would pass on an empty folder.
    EXPECT_GT(checked, 0);
}

TEST(Mixdown, ALoopRingsOnAcrossItsSeamAndEncodesRepeatably) {
    const Score score = Read("effect test loop tempo 120\ntrack harp 0\nharp . . . c4");
    const std::string ogg = EncodeOgg(MixDown(score), false);
    // Compared inside EXPECT_TRUE so that a failure does not print the encoded bytes.
    EXPECT_TRUE(ogg == EncodeOgg(MixDown(score), false));

    const auto samples = DecodeMono(ogg);
    // Four beats at 120 a minute last 2 seconds, so the loop must keep that exact length. The harp
    // enters on the last beat, at 1.5 seconds, and its ringing has to wrap round to the start,
    // which would otherwise be silent.
    ASSERT_EQ(samples.size(), 2u * kSampleRate);
    const auto rms = [&](size_t first) {
        return std::sqrt(std::inner_product(&samples[first], &samples[first] + 1000, &samples[first], 0.0) / 1000);
    };
    const double before = rms(samples.size() - 1000);
    EXPECT_GT(before, 0.01);
    EXPECT_NEAR(rms(0), before, before * 0.25);
    EXPECT_LT(std::abs(samples.front() - samples.back()), before * 0.3);
}

TEST(Mixdown, UnlikeSoundsStartOnTimeEquallyLoudAndUnclipped) {
    for (const char* body : {"track marimba 0\nmarimba pp . c5", "track brass 0\nbrass ff . c4+e4+g4",
                             "noise 2000 20 at 1 for 0.5 release 0.1"}) {
        const Signal signal = MixDown(Read(std::string("effect test tempo 120\n") + body));
        const auto& left = signal.sides[0];
        const auto onset = std::ranges::find_if(left, [](float sample) { return std::abs(sample) > 0.005f; });
        // Two steps share the bar's 2 seconds, so the notes enter after 1 second, as does the
        // noise.
        EXPECT_NEAR(static_cast<double>(onset - left.begin()) / kSampleRate, 1, 0.012) << body;
        // A level of -19 dB is about .112 of full scale, for a very soft marimba and a very loud
        // brass chord alike.
        EXPECT_NEAR(20 * std::log10(signal.Loudness()), -19, 0.5) << body;
        EXPECT_LE(signal.Peak(), 0.65f) << body;
    }
}

TEST(Chart, LaysTargetsOnTheMusicsBeats) {
    const Score music = DanceMusic();
    EXPECT_EQ(music.bars, 72);
    const auto charts = ReadCharts("path p -300,-10 0,-20 150,-30\nchart c\nbar 13 p mirrored x | . xx", "c", music);
    // Targets take the path's places in order, the pair using two, and mirrored flips the sign of
    // x alone: -300 becomes 300 and 150 becomes -150. The pair comes a bar and a half after the
    // first target, 2.769 seconds later. Parsing first makes key order and spacing irrelevant, but
    // times must match to the last digit, so they have to be written rounded to milliseconds.
    EXPECT_EQ(nlohmann::json::parse(charts.at(0).ToJson()), R"({"version": "0.1", "showButtonData": [
        {"showtime": 24, "oneButtonClick": [{"buttonPosX": 300, "buttonPosY": -10}], "twoButtonClick": []},
        {"showtime": 26.769, "oneButtonClick": [],
         "twoButtonClick": [{"button1PosX": 0, "button1PosY": -20, "button2PosX": -150, "button2PosY": -30}]}]})"_json);
}

TEST(Chart, RefusesTargetsThatCannotBePlayed) {
    const Score music = DanceMusic();
    const std::pair<const char*, const char*> cases[] = {
        {"path high 0,200", "0,200 is outside"},
        {"path tag 280,-200", "280,-200 is outside"},
        {"path face 0,60", "0,60 covers a dancer's face"},
        {"path rival -300,100", "-300,100 covers a dancer's face"},
        {"bar 31 p . . . x", "target 1 shows during"},
        {"bar 64 p x", "target 1 shows during"},
        {"bar 8 p x x x .", "target 3 covers"},
        {"bar 8 p xx", "target 1 is a pair"},
        {"bar 72 p x", "target 1 outlives"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { ReadCharts(std::string("path p 0,-100 300,-100\nchart c\n") + c.first, "c.charts", music); },
                    ThrowsMessage<std::exception>(HasSubstr(std::string("c.charts:3: ") + c.second)));
    }
}

}  // namespace
}  // namespace lark::bake
