/*
 * Turns the calls on a source into voices of the shared Mixer. A playing clip has its place in
 * mVoice and a resting one in mRestPosition; PlayFrom and RestAt lead from one to the other, and a
 * voice is ended by setting its stopped flag. One-shot sounds have voices of their own, and
 * Spectrum reads the clip separately through a ClipReader.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Background.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Spectrum.h"

namespace lark {

void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == mClip) return;
    RestAt(0);
    mSpectrumReader.reset();
    mSpectrumOpening.reset();
    mClip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    // A voice is given its loop setting when it starts, so a playing clip is started again from
    // where it is.
    if (std::exchange(mLoop, loop) != loop && IsPlaying()) PlayFrom(Position());
}

void AudioSource::SetVolume(float volume) {
    mVolume = Clamp01(volume);
    ApplyGain();
}

void AudioSource::SetMuted(bool muted) {
    mMuted = muted;
    ApplyGain();
}

void AudioSource::ApplyGain() {
    if (mVoice) mVoice->volume = Gain();
    for (const OneShot& shot : mOneShots) shot.voice->volume = Gain() * shot.volume;
}

void AudioSource::Play() {
    // The rest position is the place reached after Pause, and 0 after Stop or while the clip
    // plays. It is passed by value, so PlayFrom can reset it first.
    if (mClip && CanSound()) PlayFrom(mRestPosition);
}

void AudioSource::Pause() { RestAt(Position()); }

void AudioSource::Stop() {
    RestAt(0);
    for (const OneShot& shot : std::exchange(mOneShots, {})) shot.voice->stopped = true;
}

void AudioSource::PlayFrom(double seconds) {
    // Ends the voice before, and leaves 0 as the place to start from once the new one has run out.
    RestAt(0);
    mVoice = Shared<Mixer>().Start(mClip, Gain(), seconds, mLoop);
}

void AudioSource::RestAt(double seconds) {
    if (mVoice) mVoice->stopped = true;
    mVoice.reset();
    mRestPosition = seconds;
}

void AudioSource::PlayOneShot(AudioClipRef clip, float volume) {
    if (!clip || !CanSound()) return;
    Mixer& mixer = Shared<Mixer>();
    std::erase_if(mOneShots, [&](const OneShot& shot) { return shot.voice->IsOver(mixer.Now()); });
    mOneShots.push_back({mixer.Start(std::move(clip), Gain() * volume), Clamp01(volume)});
}

bool AudioSource::IsPlaying() const { return mVoice && !mVoice->IsOver(Shared<Mixer>().Now()); }

float AudioSource::Position() const {
    return float(IsPlaying() ? mVoice->Position(Shared<Mixer>().Now()) : mRestPosition);
}

void AudioSource::SetPosition(float seconds) {
    // In a 10 second clip, 12 becomes 10 and -1 becomes 0; without a clip it is 0.
    const double position = mClip && seconds > 0 ? std::min<double>(seconds, mClip->PreciseLength()) : 0;
    IsPlaying() ? PlayFrom(position) : RestAt(position);
}

std::optional<float> AudioSource::OutputLead() const { return IsPlaying() ? mVoice->lead : std::nullopt; }

// A reader that a worker opens; the worker writes `reader` before `done` is ready, and nothing else touches it until
// then.
struct AudioSource::SpectrumOpening {
    std::shared_ptr<ClipReader> reader;
    std::shared_future<void> done;
};

void AudioSource::Spectrum(std::span<float> bands) const {
    std::ranges::fill(bands, 0.f);
    if (bands.empty() || !IsPlaying()) return;
    const auto first = int64_t(double(Position()) * mClip->SampleRate());
    // Two samples for each band: 256 bands, 1.5 seconds into a 48000 Hz clip, read 512 samples
    // from sample 72000.
    const int64_t count = 2 * std::ssize(bands);
    if (!mSpectrumReader && mClip->IsLong()) {
        // Opening a long clip's decoder and finding the place in it cost a frame a millisecond or two, so a worker does
        // it while the spectrum reads as silence. The reader is its own until then, and the clip's header is settled.
        if (!mSpectrumOpening) {
            auto opening = std::make_shared<SpectrumOpening>();
            // The job holds the opening weakly, so once SetClip has dropped it, a job still
            // waiting opens nothing.
            opening->done =
                Shared<Background>().Add([weak = std::weak_ptr(opening), clip = mClip, first, count, loop = mLoop] {
                    if (const auto held = weak.lock()) {
                        held->reader = std::make_shared<ClipReader>(clip);
                        held->reader->Read(first, count, loop);
                    }
                });
            mSpectrumOpening = std::move(opening);
        }
        if (!Background::IsDone(mSpectrumOpening->done)) return;
        mSpectrumReader = std::exchange(mSpectrumOpening, nullptr)->reader;
    }
    if (!mSpectrumReader) mSpectrumReader = std::make_shared<ClipReader>(mClip);
    MeasureSpectrum(mSpectrumReader->Read(first, count, mLoop), bands);
    // The reader is not told the gain, so it is applied here, and a muted source gives zeros.
    for (float& band : bands) band *= Gain();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace lark
