/*
 * Opens an OpenAL device, either the default card or a loopback that renders on request, and owns
 * it together with its context. Both ways of opening end in Adopt, which hands out an object only
 * when device and context both exist.
 */
#include "engine/audio/OutputDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/system/Log.h"

namespace lark {

std::unique_ptr<OutputDevice> OutputDevice::OpenCard() {
    // Asks for 80 updates a second, which is a period of 12.5 ms. The zero ends the list.
    constexpr ALCint kShortPeriods[] = {ALC_REFRESH, 80, 0};
    return Adopt(alcOpenDevice(nullptr), kShortPeriods);
}

std::unique_ptr<OutputDevice> OutputDevice::OpenLoopback(int sampleRate) {
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::unique_ptr<OutputDevice> OutputDevice::Adopt(ALCdevice* device, const ALCint* attributes) {
    auto output = device ? std::make_unique<OutputDevice>(device, attributes) : nullptr;
    // If the context could not be made, the object is destroyed on return, and that closes the
    // device.
    if (output && output->mContext) return output;
    Log::Warning("There is no sound card; playing on in silence");
    return nullptr;
}

OutputDevice::OutputDevice(ALCdevice* device, const ALCint* attributes)
    : mDevice(device), mContext(alcCreateContext(device, attributes)) {
    // The current context belongs to the whole process, so a device opened on a worker thread
    // serves the game's thread too.
    alcMakeContextCurrent(mContext);
}

OutputDevice::~OutputDevice() {
    // The order matters: a context must not be current when it is destroyed, and must be gone
    // before its device closes.
    alcMakeContextCurrent(nullptr);
    if (mContext) alcDestroyContext(mContext);
    alcCloseDevice(mDevice);
}

bool OutputDevice::IsConnected() const {
    // Starts at 1 so that a query that writes nothing counts as connected.
    ALCint connected = 1;
    alcGetIntegerv(mDevice, ALC_CONNECTED, 1, &connected);
    return connected != 0;
}

void OutputDevice::SetResting(bool resting) { resting ? alcDevicePauseSOFT(mDevice) : alcDeviceResumeSOFT(mDevice); }

std::vector<StereoSample> OutputDevice::Mix(int sampleCount) {
    std::vector<StereoSample> samples(sampleCount);
    alcRenderSamplesSOFT(mDevice, samples.data(), sampleCount);
    return samples;
}

}  // namespace lark
