#include "engine/audio/Channel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <utility>

#include "engine/math/Math.h"

namespace lark {
namespace {

constexpr int64_t kChunkSamples = 4096;
constexpr float kQueuedSeconds = .75f;
constexpr int kFadeInSamples = 256;

// A lead below the first is left alone, and one above the second takes a jump.
constexpr float kHarmlessLead = .008f, kAudibleLead = .025f;
constexpr float kSpeedChange = .003f;  // a twentieth of a semitone
// One slow frame looks like a lead until the game's clock has caught up, and so does the card's coarse counting.
constexpr int kPatienceFrames = 4;
constexpr float kPatienceSeconds = .08f;

int SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

Channel::Channel(const AudioClipRef& clip, bool loop, double seconds, float gain)
    : mReader(clip),
      mLoop(loop),
      mSampleRate(clip->SampleRate()),
      mLength(clip->SampleCount()),
      mQueueStart(std::llround(seconds * mSampleRate)),
      mFadeIn(mQueueStart > 0) {
    alGenSources(1, &mSource);
    alSourcei(mSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    SetGain(gain);
    Feed();
}

Channel::~Channel() {
    alDeleteSources(1, &mSource);
    for (const ALuint buffer : mQueue) alDeleteBuffers(1, &buffer);
}

void Channel::SetGain(float gain) { alSourcef(mSource, AL_GAIN, gain); }

void Channel::Feed() {
    if (mSource == 0) return;  // the device has run out of them
    // Asked first: a source that runs dry after this is restarted next time, without its spent buffers.
    const bool playing = SourceValue(mSource, AL_SOURCE_STATE) == AL_PLAYING;
    for (int spent = SourceValue(mSource, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        alSourceUnqueueBuffers(mSource, 1, &mQueue.front());
        alDeleteBuffers(1, &mQueue.front());
        mQueue.pop_front();
        mQueueStart += kChunkSamples;
    }
    const auto wanted = int64_t(kQueuedSeconds * float(mSampleRate));
    const int64_t ahead = mLoop ? wanted : std::min(wanted, mLength - mQueueStart);
    while (std::ssize(mQueue) * kChunkSamples < ahead) QueueChunk();
    if (!playing && !mQueue.empty()) alSourcePlay(mSource);
}

void Channel::QueueChunk() {
    auto samples = mReader.Read(mQueueStart + std::ssize(mQueue) * kChunkSamples, kChunkSamples, mLoop);
    if (std::exchange(mFadeIn, false)) {
        for (int i = 0; i < kFadeInSamples; ++i) {
            const float fade = float(i) / kFadeInSamples;
            samples[i] = {samples[i].left * fade, samples[i].right * fade};
        }
    }
    ALuint& buffer = mQueue.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), sizeof(StereoSample) * kChunkSamples, mSampleRate);
    alSourceQueueBuffers(mSource, 1, &buffer);
}

float Channel::LeadOver(double seconds) const {
    return float(double(mQueueStart + SourceValue(mSource, AL_SAMPLE_OFFSET)) / mSampleRate - seconds);
}

bool Channel::Steer(float lead, float frameSeconds) {
    if (std::abs(lead) > kAudibleLead) {
        mSecondsAstray += frameSeconds;
        return ++mFramesAstray < kPatienceFrames || mSecondsAstray < kPatienceSeconds;
    }
    mFramesAstray = 0;
    mSecondsAstray = 0;
    mMeanLead = Lerp(mMeanLead, lead, frameSeconds);
    alSourcef(mSource, AL_PITCH, std::abs(mMeanLead) < kHarmlessLead ? 1 : 1 - std::copysign(kSpeedChange, mMeanLead));
    return true;
}

}  // namespace lark
