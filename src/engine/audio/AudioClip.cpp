#include "engine/audio/AudioClip.h"

#include "engine/assets/BadData.h"
#include "engine/assets/Resources.h"
#include "engine/audio/SoundFile.h"
#include "engine/system/Log.h"

namespace lark {

AudioClipRef AudioClip::LoadResource(const std::string& name) {
    for (const char* extension : {".ogg", ".wav"}) {
        if (auto bytes = Resources::Read(name, extension)) return FromBytes(std::move(*bytes), name);
    }
    return nullptr;
}

AudioClipRef AudioClip::FromBytes(std::string bytes, std::string name) {
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->mFile = std::move(bytes);
    try {
        const SoundFile file(clip->mFile);
        clip->mSampleRate = file.SampleRate();
        clip->mSampleCount = file.SampleCount();
        return clip;
    } catch (const BadData& error) {
        Log::Error("Cannot read the sound {}: {}", clip->Name(), error.what());
        return nullptr;
    }
}

AudioClipRef AudioClip::FromSamples(std::vector<StereoSample> samples, int sampleRate, std::string name) {
    if (samples.empty()) return nullptr;
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->mSampleRate = sampleRate;
    clip->mSampleCount = std::ssize(samples);
    clip->mSamples = std::move(samples);
    return clip;
}

}  // namespace lark
