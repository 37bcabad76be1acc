// The sound card, or a stand-in that mixes only when asked. The Mixer owns it, and it outlives every Channel.
#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace lark {

class OutputDevice {
public:
    // Any thread may open one. A failure is logged and gives none.
    static std::unique_ptr<OutputDevice> OpenCard();
    static std::unique_ptr<OutputDevice> OpenLoopback(int sampleRate);

    OutputDevice(ALCdevice* device, const ALCint* attributes);
    OutputDevice(const OutputDevice&) = delete;
    ~OutputDevice();

    bool IsConnected() const;
    // The card only.
    void SetResting(bool resting);
    // The loopback only.
    std::vector<StereoSample> Mix(int sampleCount);

private:
    static std::unique_ptr<OutputDevice> Adopt(ALCdevice* device, const ALCint* attributes);

    ALCdevice* mDevice;
    ALCcontext* mContext;
};

}  // namespace lark
