#include "engine/audio/AudioSource.h"

#include "engine/audio/ClipReader.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Spectrum.h"

namespace lark {

void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == mClip) return;
    RestAt(0);
    mSpectrumReader.reset();
    mClip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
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
    if (mClip && CanSound()) PlayFrom(mRestPosition);
}

void AudioSource::Pause() { RestAt(Position()); }

void AudioSource::Stop() {
    RestAt(0);
    for (const OneShot& shot : std::exchange(mOneShots, {})) shot.voice->stopped = true;
}

void AudioSource::PlayFrom(double seconds) {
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
    const double position = mClip && seconds > 0 ? std::min<double>(seconds, mClip->PreciseLength()) : 0;
    IsPlaying() ? PlayFrom(position) : RestAt(position);
}

std::optional<float> AudioSource::OutputLead() const { return IsPlaying() ? mVoice->lead : std::nullopt; }

void AudioSource::Spectrum(std::span<float> bands) const {
    std::ranges::fill(bands, 0.f);
    if (bands.empty() || !IsPlaying()) return;
    if (!mSpectrumReader) mSpectrumReader = std::make_shared<ClipReader>(mClip);
    const auto first = int64_t(double(Position()) * mClip->SampleRate());
    MeasureSpectrum(mSpectrumReader->Read(first, 2 * std::ssize(bands), mLoop), bands);
    for (float& band : bands) band *= Gain();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace lark
