#include "engine/audio/AudioClip.h"

#include <atomic>
#include <future>

#include "engine/assets/Background.h"
#include "engine/assets/BadData.h"
#include "engine/assets/Resources.h"
#include "engine/audio/SoundFile.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace lark {

// A sound file and its header on their way from a worker. Whoever claims it first, the worker or a frame that cannot
// wait for it, reads it; nothing else touches the rest until then.
struct AudioClip::Opening {
    std::filesystem::path path;
    std::shared_ptr<const std::string> file;
    int sampleRate = 1;
    int64_t sampleCount = 0;
    std::string error;
    std::atomic<bool> claimed = false;
    std::shared_future<void> done;

    void Read() {
        std::optional<std::string> bytes = ReadFile(path);
        if (!bytes) {
            error = "it cannot be read";
            return;
        }
        file = std::make_shared<const std::string>(std::move(*bytes));
        try {
            const SoundFile sound(*file);
            sampleRate = sound.SampleRate();
            sampleCount = sound.SampleCount();
        } catch (const BadData& bad) {
            error = bad.what();
        }
    }
};

// Reading a sound's file, and opening it to read its header, which sets up its whole decoder, cost a millisecond or
// two: a scene that brings a dozen sounds would spend a frame on them. A shipped sound is checked when it is baked, and
// nobody asks how long it is before it is first played, so it is read on a worker meanwhile.
AudioClipRef AudioClip::LoadResource(const std::string& name) {
    for (const char* extension : {".ogg", ".wav"}) {
        auto path = Resources::File(name, extension);
        if (!path) continue;
        auto clip = std::make_shared<AudioClip>(name);
        clip->mOpening = std::make_shared<Opening>();
        clip->mOpening->path = std::move(*path);
        // The job holds the opening weakly: the state that it is kept in is also what the opening waits on.
        clip->mOpening->done = Shared<Background>().Add([weak = std::weak_ptr<Opening>(clip->mOpening)] {
            const auto opening = weak.lock();
            if (opening && !opening->claimed.exchange(true)) opening->Read();
        });
        return clip;
    }
    return nullptr;
}

AudioClipRef AudioClip::FromBytes(std::string bytes, std::string name) {
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->mFile = std::make_shared<const std::string>(std::move(bytes));
    try {
        const SoundFile file(*clip->mFile);
        clip->mSampleRate = file.SampleRate();
        clip->mSampleCount = file.SampleCount();
        return clip;
    } catch (const BadData& error) {
        Log::Error("Cannot read the sound {}: {}", clip->Name(), error.what());
        return nullptr;
    }
}

void AudioClip::Settle() const {
    if (!mOpening) return;
    // A sound played as soon as it is loaded is read here rather than wait behind the pictures for a worker.
    if (mOpening->claimed.exchange(true)) {
        mOpening->done.wait();
    } else {
        mOpening->Read();
    }
    mFile = mOpening->file;
    if (mOpening->error.empty()) {
        mSampleRate = mOpening->sampleRate;
        mSampleCount = mOpening->sampleCount;
    } else {
        // It plays as silence.
        Log::Error("Cannot read the sound {}: {}", Name(), mOpening->error);
    }
    mOpening.reset();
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
