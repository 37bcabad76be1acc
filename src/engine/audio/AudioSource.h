// Plays one clip, and any number of one-shot sounds over it. It falls silent when it is disabled.
#pragma once

#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace lark {

class AudioSource : public Component {
public:
    bool playOnEnable = false;

    const AudioClipRef& Clip() const;
    // Another clip stops the one that plays.
    void SetClip(AudioClipRef clip);
    bool Loop() const;
    void SetLoop(bool loop);
    float Volume() const;
    void SetVolume(float volume);
    bool Muted() const;
    void SetMuted(bool muted);

    // Goes on after Pause; otherwise starts over.
    void Play();
    void Pause();
    void Stop();
    void PlayOneShot(AudioClipRef clip, float volume = 1);
    bool IsPlaying() const;

    // Seconds into the clip.
    float Position() const;
    void SetPosition(float seconds);

    // The magnitudes of what plays now, in equal bands from 0 to half the sample rate.
    void Spectrum(std::span<float> bands) const;
};

}  // namespace lark
