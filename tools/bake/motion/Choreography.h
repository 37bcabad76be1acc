// The poses, moves and clips of content/motion/, read from their text.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/core/SourceLine.h"
#include "bake/motion/Controls.h"

namespace lark::bake {

// How a control comes to its key.
enum class Approach { Smooth, Even, SpeedingUp, SlowingDown };

struct MotionKey {
    float time = 0;
    Setting setting;
    float leadIn = 0;  // the change takes at most this long; before that the control holds its last key
    Approach approach = Approach::Smooth;
};

// A clip, or a move that clips are put together from. Its times are beats.
struct Phrase {
    std::string name;
    float beats = 0;
    float secondsPerBeat = 1;
    std::vector<MotionKey> keys;  // of two for one control at one time, the later holds
    std::vector<float> blinks;

    float Seconds() const { return beats * secondsPerBeat; }
};

class Choreography {
public:
    // Reads the folder's files in the order of their names.
    static Choreography FromFolder(const std::filesystem::path& folder);

    // A text may use what earlier ones define. Throws, naming the file and line.
    void Read(const std::string& text, const std::string& fileName);

    const std::vector<Phrase>& Clips() const { return mClips; }

private:
    using Pose = std::vector<Setting>;

    void ReadPose(const SourceLine& line);
    Phrase& ReadHeading(const SourceLine& line);
    void ReadKey(const SourceLine& line, Phrase& phrase) const;
    void ReadMoveUse(const SourceLine& line, Phrase& phrase) const;
    // Reads one pose's name, or one control with its numbers, and returns the index of the word after it.
    size_t ReadSettings(const SourceLine& line, size_t index, Pose& pose) const;

    std::map<std::string, Pose> mPoses;
    std::map<std::string, Phrase> mMoves;
    std::vector<Phrase> mClips;
};

}  // namespace lark::bake
