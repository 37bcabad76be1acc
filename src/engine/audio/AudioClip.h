// A sound. A short one is decoded once; a long one is streamed while it plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace lark {

struct StereoSample {
    float left = 0, right = 0;
};

class AudioClip : public Asset {
public:
    using Asset::Asset;
    static std::shared_ptr<AudioClip> LoadResource(const std::string& name);
    // Ogg or WAV. A malformed sound is logged and gives none.
    static std::shared_ptr<AudioClip> FromBytes(std::string bytes, std::string name);
    static std::shared_ptr<AudioClip> FromSamples(std::vector<StereoSample> samples, int sampleRate, std::string name);

    float Length() const { return float(PreciseLength()); }
    double PreciseLength() const { return double(SampleCount()) / SampleRate(); }
    int SampleRate() const {
        Settle();
        return mSampleRate;
    }
    int64_t SampleCount() const {
        Settle();
        return mSampleCount;
    }
    // A long clip counts as music: it is kept in step with game time.
    bool IsLong() const { return Length() > 5; }

private:
    friend class ClipReader;
    struct Opening;

    // Waits for the file's header, which a shipped sound has read on a worker.
    void Settle() const;

    mutable int mSampleRate = 1;
    mutable int64_t mSampleCount = 0;
    mutable std::shared_ptr<const std::string> mFile;  // once settled
    mutable std::shared_ptr<Opening> mOpening;         // while the worker reads the file and its header
    std::vector<StereoSample> mSamples;  // all of them, or none: a short file is decoded when it is first heard
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace lark
