// Hands out any stretch of a clip's samples. It is quickest when each stretch lies just after the one before.
#pragma once

#include <span>

#include "engine/audio/AudioClip.h"

namespace lark {

class SoundFile;

class ClipReader {
public:
    explicit ClipReader(AudioClipRef clip);
    ~ClipReader();

    // After the clip's end comes its beginning if it loops, and otherwise silence.
    std::vector<StereoSample> Read(int64_t first, int64_t count, bool loop);

private:
    std::span<const StereoSample> Stretch(int64_t first, int64_t count);

    AudioClipRef mClip;
    std::unique_ptr<SoundFile> mStream;  // none when the clip is decoded whole
    std::vector<StereoSample> mWindow;   // what the stream gave last
    int64_t mWindowStart = 0;
};

}  // namespace lark
