// Plays one clip, and any number of one-shot sounds over it, on unscaled time. It falls silent when it is disabled.
#pragma once

#include <optional>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace lark {

class ClipReader;
struct Voice;

class AudioSource : public Component {
public:
    bool playOnEnable = false;

    const AudioClipRef& Clip() const { return mClip; }
    // Another clip stops the one that plays.
    void SetClip(AudioClipRef clip);
    bool Loop() const { return mLoop; }
    void SetLoop(bool loop);
    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    bool Muted() const { return mMuted; }
    void SetMuted(bool muted);

    // Goes on after Pause, or from a position set meanwhile; otherwise starts over.
    void Play();
    void Pause();
    // Ends the one-shot sounds too.
    void Stop();
    void PlayOneShot(AudioClipRef clip, float volume = 1);
    // Of the clip alone.
    bool IsPlaying() const;

    // Seconds into the clip.
    float Position() const;
    void SetPosition(float seconds);
    // How many seconds the output was ahead of that in the last frame; none when nothing is put out.
    std::optional<float> OutputLead() const;

    // The magnitudes of what plays now, in equal bands from 0 to half the sample rate.
    void Spectrum(std::span<float> bands) const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct OneShot {
        std::shared_ptr<Voice> voice;
        float volume = 1;
    };

    bool CanSound() const { return Enabled() && Object().ActiveInHierarchy(); }
    float Gain() const { return mMuted ? 0 : mVolume; }
    void ApplyGain();
    void PlayFrom(double seconds);
    void RestAt(double seconds);

    AudioClipRef mClip;
    bool mLoop = false;
    bool mMuted = false;
    float mVolume = 1;
    double mRestPosition = 0;
    std::shared_ptr<Voice> mVoice;
    std::vector<OneShot> mOneShots;
    struct SpectrumOpening;
    mutable std::shared_ptr<ClipReader> mSpectrumReader;
    mutable std::shared_ptr<SpectrumOpening> mSpectrumOpening;  // while a worker opens the reader of a long clip
};

}  // namespace lark
