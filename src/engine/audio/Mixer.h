// The sound output. Shared. With a headless Application it mixes in step with the frames, for tests to hear;
// without a sound card the game plays on in silence. All sound rests while the application is paused.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Handle.h"

namespace lark {

class Mixer : public Tracked {
public:
    static constexpr int kSampleRate = 44100;

    float ListenerVolume() const;
    void SetListenerVolume(float volume);

    // A sound that belongs to no object.
    void PlayOneShot(AudioClipRef clip, float volume = 1);

    // Headless only: keeps what is mixed from now on, as one channel, and hands it over.
    void StartRecording();
    std::vector<float> TakeRecording();
};

}  // namespace lark
