/*
 * Holds the list of playing voices and the clock they are timed by, and passes both to an Output,
 * if there is one, in each frame's audio phase. Voices end by that clock alone, so the list
 * behaves the same without an Output. Pausing stops the clock and silences the Output.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Mixer.Output.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"

namespace lark {

Mixer::Mixer() {
    auto& application = Shared<Application>();
    application.onPause.Subscribe(this, &Mixer::SetPaused);
    World::Current().On(Phase::Audio).Subscribe(this, &Mixer::Update);
    if (!application.headless) mOutput = std::make_unique<Output>(Output::Kind::Card, Now());
}

// Output is complete only here, and the unique_ptr needs that to delete it.
Mixer::~Mixer() = default;

void Mixer::SetListenerVolume(float volume) { mListenerVolume = Clamp01(volume); }

void Mixer::PlayOneShot(AudioClipRef clip, float volume) {
    if (clip) Start(std::move(clip), volume);
}

double Mixer::Now() const { return World::Current().clock.unscaledNow - mSecondsRested; }

// Starting partway in is done by dating the voice back: at 10 seconds on the clock, a start from 2
// gives a startTime of 8.
VoiceRef Mixer::Start(AudioClipRef clip, float volume, double fromSeconds, bool loop) {
    return mVoices.emplace_back(
        std::make_shared<Voice>(Voice{std::move(clip), Now() - fromSeconds, loop, Clamp01(volume)}));
}

void Mixer::StartRecording() {
    if (!Shared<Application>().headless) throw EngineFault("Only a headless application can record its sound");
    if (!mOutput) {
        mOutput = std::make_unique<Output>(Output::Kind::Loopback, Now());
        // Voices already playing get their channels now, so that they are in the recording from
        // its first sample.
        if (!Shared<Application>().paused) mOutput->Follow(mVoices, Now(), mListenerVolume);
    }
    mOutput->recording.clear();
}

std::vector<float> Mixer::TakeRecording() {
    return mOutput ? std::exchange(mOutput->recording, {}) : std::vector<float>();
}

void Mixer::Update() {
    if (Shared<Application>().paused) {
        // Taking off each paused frame's length holds Now() still, so voices go on from where they
        // were.
        mSecondsRested += Time::UnscaledDelta();
        return;
    }
    const double now = Now();
    if (mOutput) mOutput->Follow(mVoices, now, mListenerVolume);
    // This does not cut off a voice's last samples, for the Output's map holds a reference of its
    // own.
    std::erase_if(mVoices, [&](const VoiceRef& voice) { return voice->IsOver(now); });
}

void Mixer::SetPaused(bool paused) {
    if (mOutput) mOutput->SetResting(paused);
}

}  // namespace lark
