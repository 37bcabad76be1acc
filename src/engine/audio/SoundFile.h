// Decodes an Ogg or WAV file that lies in memory and outlasts this.
#pragma once

#include <sndfile.h>

#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace lark {

class SoundFile {
public:
    // Throws BadData.
    explicit SoundFile(std::string_view bytes);
    SoundFile(const SoundFile&) = delete;

    int SampleRate() const { return mInfo.samplerate; }
    int64_t SampleCount() const { return mInfo.frames; }

    void Seek(int64_t sample);
    // Whatever cannot be decoded reads as silence.
    void Read(std::span<StereoSample> samples);

private:
    std::string_view mBytes;
    sf_count_t mCursor = 0;
    SF_INFO mInfo{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> mFile{nullptr, sf_close};
};

}  // namespace lark
