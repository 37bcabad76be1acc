// The sound output. Shared. With a headless Application it mixes in step with the frames, for tests to hear;
// without a sound card the game plays on in silence. All sound rests while the application is paused.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Handle.h"

namespace lark {

class Mixer : public Tracked {
public:
    static constexpr int kSampleRate = 44100;

    Mixer();
    ~Mixer() override;

    float ListenerVolume() const { return mListenerVolume; }
    void SetListenerVolume(float volume);

    // A sound that belongs to no object.
    void PlayOneShot(AudioClipRef clip, float volume = 1);

    // Unscaled game time, less what passed while the application was paused.
    double Now() const;
    VoiceRef Start(AudioClipRef clip, float volume, double fromSeconds = 0, bool loop = false);

    // Headless only: keeps what is mixed from now on, as one channel, and hands it over.
    void StartRecording();
    std::vector<float> TakeRecording();

private:
    class Output;

    void Update();
    void SetPaused(bool paused);

    float mListenerVolume = 1;
    double mSecondsRested = 0;
    std::vector<VoiceRef> mVoices;
    std::unique_ptr<Output> mOutput;
};

}  // namespace lark
