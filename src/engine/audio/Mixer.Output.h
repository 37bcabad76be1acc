// Makes the device play what the voices say. The Mixer owns it; a headless one that nobody records has none.
#pragma once

#include <future>
#include <map>

#include "engine/audio/Channel.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/OutputDevice.h"

namespace lark {

class Mixer::Output {
public:
    enum class Kind { Card, Loopback };
    Output(Kind kind, double now);

    void Follow(const std::vector<VoiceRef>& voices, double now, float listenerVolume);
    // Falls silent at once. The next Follow takes the voices up where they then are.
    void SetResting(bool resting);

    std::vector<float> recording;

private:
    struct Fading {
        std::unique_ptr<Channel> channel;
        double until = 0;
    };

    bool DeviceIsReady();
    void Record(double now);
    void Follow(const VoiceRef& voice, double now, float gain);
    void FadeOut(std::unique_ptr<Channel> channel, double now);

    Kind mKind;
    double mMixedUntil;
    std::future<std::unique_ptr<OutputDevice>> mOpening;
    std::unique_ptr<OutputDevice> mDevice;
    std::map<VoiceRef, std::unique_ptr<Channel>> mChannels;
    std::vector<Fading> mFading;
};

}  // namespace lark
