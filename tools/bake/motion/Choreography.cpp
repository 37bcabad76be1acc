/*
 * Turns the lines of .motion texts into poses, moves and clips. A heading opens a phrase, and the
 * key, blink and move lines after it add to that phrase until the next heading. Poses and moves
 * are expanded where they are used, so a finished clip is a flat list of keys that refers to
 * nothing else. Names are looked up while reading, hence a pose or move must be defined before the
 * line that uses it.
 */
#include "bake/motion/Choreography.h"

#include <optional>

#include "bake/core/Files.h"

namespace lark::bake {
namespace {

// In beats. A foot is quicker than the rest of her, or she would stand on one leg for most of the time.
constexpr float kLeadIn = 1, kFootLeadIn = .7f;

// Smooth has no word, as it is what a key gets when none of these is given.
constexpr std::pair<std::string_view, Approach> kApproaches[] = {
    {"even", Approach::Even}, {"in", Approach::SpeedingUp}, {"out", Approach::SlowingDown}};

// Both ends are allowed: in a phrase of 8 beats, 0 and 8 are valid.
float TimeAt(const SourceLine& line, size_t index, const Phrase& phrase) {
    const float time = line.Number(index);
    if (time < 0 || time > phrase.beats) line.Fail("beat " + line.Word(index) + " lies outside " + phrase.name);
    return time;
}

// Where the phrase has spun to by its last key, in whole turns.
float TurnsMade(const Phrase& phrase) {
    // Searches from the back, so this finds the spin key that was added last. A value of 720 makes
    // 2 turns, and a phrase without spin keys makes 0.
    const auto last = std::find_if(phrase.keys.rbegin(), phrase.keys.rend(),
                                   [](const MotionKey& key) { return key.setting.control == Control::Spin; });
    return last == phrase.keys.rend() ? 0 : std::round(last->setting.value / 360);
}

void Append(Phrase& phrase, const Phrase& move, float start, bool mirrored, float ahead) {
    // Counted before the loop, because the spin keys added below would change the answer.
    const float turns = TurnsMade(phrase);
    for (MotionKey key : move.keys) {
        key.time += start;
        // Mirroring must come before the turns are added, or it would also flip the sign of the
        // turns that the phrase has already made.
        if (mirrored) key.setting = key.setting.Mirrored();
        const int control = Unsided(key.setting.control);
        // Carries on from the turns made so far instead of unwinding them: after one full turn, a
        // move that spins from 0 to 360 goes from 360 to 720.
        if (control == Control::Spin) key.setting.value += 360 * turns;
        // Shifts the hips' third number and the toes of both feet by the same amount, so that her
        // body travels with her feet.
        if (control == Control::Hips + 2 || control == Control::ToeAhead) key.setting.value += ahead;
        phrase.keys.push_back(key);
    }
    for (float blink : move.blinks) phrase.blinks.push_back(start + blink);
}

}  // namespace

Choreography Choreography::FromFolder(const fs::path& folder) {
    Choreography choreography;
    for (const fs::path& file : FilesBelow(folder, ".motion")) choreography.Read(ReadBytes(file), file.string());
    return choreography;
}

void Choreography::Read(const std::string& text, const std::string& fileName) {
    // Starts out null for each text, so keys cannot continue a clip from another file. A new clip
    // may move the earlier ones in memory, but the pointer is then set afresh.
    Phrase* phrase = nullptr;
    for (const SourceLine& line : ReadSourceLines(text, fileName)) {
        const std::string& first = line.Word(0);
        if (first == "pose") {
            ReadPose(line);
        } else if (first == "clip" || first == "move") {
            phrase = &ReadHeading(line);
        } else if (!phrase) {
            line.Fail("'" + first + "' stands before any clip or move");
        } else if (first == "blink") {
            for (size_t i = 1; i < line.words.size(); ++i) phrase->blinks.push_back(TimeAt(line, i, *phrase));
        } else if (line.Word(1) == "do") {
            ReadMoveUse(line, *phrase);
        } else {
            ReadKey(line, *phrase);
        }
    }
}

void Choreography::ReadPose(const SourceLine& line) {
    const std::string& name = line.Word(1);
    // A pose named like a control could never be used, since ReadSettings looks for controls
    // first.
    if (mPoses.contains(name) || FindControlWord(name)) line.Fail("the name '" + name + "' is taken");
    Pose pose;
    for (size_t i = 2; i < line.words.size();) i = ReadSettings(line, i, pose);
    // Stored only after its settings are read, so a pose cannot refer to itself.
    mPoses[name] = std::move(pose);
}

Phrase& Choreography::ReadHeading(const SourceLine& line) {
    Phrase phrase{line.Word(1), float(line.Number(2))};
    if (line.words.size() > 3) {
        if (line.Word(3) != "tempo") line.Fail("expected 'tempo', not '" + line.Word(3) + "'");
        if (line.Number(4) <= 0) line.Fail("the tempo must be above 0");
        // A tempo of 120 gives .5 seconds per beat. Without one, a beat lasts a second.
        phrase.secondsPerBeat = 60 / line.Number(4);
    }
    if (phrase.beats <= 0) line.Fail("the length must be above 0");
    if (mMoves.contains(phrase.name) || std::ranges::count(mClips, phrase.name, &Phrase::name) > 0)
        line.Fail("the name '" + phrase.name + "' is taken");
    // Both branches yield a reference to the stored phrase, not to the local one, so the lines
    // that follow fill it in place. For a clip it holds only until the next clip is added.
    return line.Word(0) == "clip" ? mClips.emplace_back(phrase) : mMoves[phrase.name] = phrase;
}

// The words after the time may come in any order, and an approach or 'over' applies to all
// settings on the line, even those before it.
void Choreography::ReadKey(const SourceLine& line, Phrase& phrase) const {
    const float time = TimeAt(line, 0, phrase);
    std::optional<float> over;
    Approach approach = Approach::Smooth;
    Pose pose;
    for (size_t i = 1; i < line.words.size();) {
        const auto named = std::ranges::find(kApproaches, line.Word(i), [](const auto& row) { return row.first; });
        if (named != std::end(kApproaches)) {
            approach = named->second;
            ++i;
        } else if (line.Word(i) == "over") {
            over = line.Number(i + 1);
            if (*over <= 0) line.Fail("'over' must be above 0");
            i += 2;
        } else {
            i = ReadSettings(line, i, pose);
        }
    }
    // Settings keep their written order, so a control named after a pose overrides that pose's
    // value: the later of two keys at one time holds.
    for (const Setting& setting : pose) {
        const float leadIn = Unsided(setting.control) >= Control::ToeOut ? kFootLeadIn : kLeadIn;
        phrase.keys.push_back({time, setting, over.value_or(leadIn), approach});
    }
}

void Choreography::ReadMoveUse(const SourceLine& line, Phrase& phrase) const {
    const auto move = mMoves.find(line.Word(2));
    // The move being read is already in the map, so its address is compared to refuse a move that
    // does itself. Append would otherwise grow the list that it is looping over.
    if (move == mMoves.end() || &move->second == &phrase) line.Fail("no earlier move is called '" + line.Word(2) + "'");
    bool mirrored = false, alternating = false;
    int times = 1;
    float ahead = 0;
    for (size_t i = 3; i < line.words.size(); ++i) {
        const std::string& word = line.Word(i);
        if (word == "mirrored") {
            mirrored = true;
        } else if (word == "times" || word == "alternating") {
            alternating = word == "alternating";
            times = int(line.Number(++i));
        } else if (word == "ahead") {
            ahead = line.Number(++i);
        } else {
            line.Fail("a move cannot be done '" + word + "'");
        }
    }
    const float start = TimeAt(line, 0, phrase), beats = move->second.beats;
    // From beat 4, three times a move of 2 beats ends at 10, which fits a phrase of 10 beats but
    // not one of 9.
    if (start + times * beats > phrase.beats) line.Fail(move->first + " runs past the end of " + phrase.name);
    // Alternating mirrors every second round, and 'mirrored' as well makes it begin with the
    // mirrored one. Append counts the turns anew each round, so three rounds of a full spin reach
    // 1080, whereas `ahead` is the same for all of them.
    for (int i = 0; i < times; ++i)
        Append(phrase, move->second, start + i * beats, mirrored != (alternating && i % 2 == 1), ahead);
}

size_t Choreography::ReadSettings(const SourceLine& line, size_t index, Pose& pose) const {
    const std::string& word = line.Word(index++);
    const bool onlyRight = word.ends_with(".r"), onlyLeft = word.ends_with(".l");
    const std::string name = onlyRight || onlyLeft ? word.substr(0, word.size() - 2) : word;

    Pose named;
    if (const ControlWord* control = FindControlWord(name)) {
        for (int i = 0; i < control->count; ++i) {
            const Setting setting{control->first + i, float(line.Number(index++))};
            named.push_back(setting);
            // One set of numbers serves both sides: "arm" takes 8 numbers and makes 16 settings,
            // of which "arm.l" keeps the 8 on the left.
            if (IsSided(setting.control)) named.push_back(setting.Mirrored());
        }
    } else if (mPoses.contains(name)) {
        named = mPoses.at(name);
    } else {
        line.Fail("'" + name + "' is neither a control nor an earlier pose");
    }
    // A suffix also drops controls that have no side, so "hips.r" is left with nothing and fails
    // below.
    if (onlyRight || onlyLeft)
        std::erase_if(named, [&](Setting s) { return !IsSided(s.control) || IsLeft(s.control) != onlyLeft; });
    if (named.empty()) line.Fail("'" + word + "' sets nothing");
    pose.insert(pose.end(), named.begin(), named.end());
    return index;
}

}  // namespace lark::bake
