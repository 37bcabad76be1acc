/*
 * Keeps one Channel for each sounding voice and brings them into line with the game's clock once a
 * frame. Follow first makes sure of the device, mixes the time gone by if it is a loopback, then
 * gives new voices a channel, updates the channels and clears out finished ones. Channels that are
 * cut short move to a second list, where they live until their fade is over.
 */
#include "engine/audio/Mixer.Output.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Time.h"
#include "engine/system/Log.h"

namespace lark {

Mixer::Output::Output(Kind kind, double now) : mKind(kind), mMixedUntil(now) {
    // A sound server can take a good part of a second to answer.
    if (kind == Kind::Card) mOpening = std::async(std::launch::async, OutputDevice::OpenCard);
    if (kind == Kind::Loopback) mDevice = OutputDevice::OpenLoopback(kSampleRate);
}

// Never waits: until the card has opened this returns false and Follow does nothing. Taking the
// result empties the future, so a card that failed to open or was lost is not tried again.
bool Mixer::Output::DeviceIsReady() {
    if (mOpening.valid() && mOpening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        mDevice = mOpening.get();
    if (mDevice && !mDevice->IsConnected()) {
        Log::Warning("The sound card is gone; playing on in silence");
        // The channels must go before the device, since they delete their sources and buffers in
        // its context.
        SetResting(true);
        mDevice.reset();
    }
    return mDevice != nullptr;
}

void Mixer::Output::Follow(const std::vector<VoiceRef>& voices, double now, float listenerVolume) {
    if (!DeviceIsReady()) return;
    // Mixed before the voices are looked at, so a voice that started this frame is not heard in
    // the time before it.
    if (mKind == Kind::Loopback) Record(now);

    for (const VoiceRef& voice : voices) {
        // This only makes an empty entry; the per-voice Follow below fills it.
        if (!voice->IsOver(now)) mChannels.try_emplace(voice);
    }
    for (const auto& [voice, channel] : mChannels) Follow(voice, now, voice->volume * listenerVolume);
    std::erase_if(mChannels, [&](const auto& entry) {
        return !entry.second || (entry.second->IsDrained() && entry.first->IsOver(now));
    });
    std::erase_if(mFading, [&](const Fading& fading) { return now > fading.until; });
}

// A voice that has come to its end keeps its channel until the last of it has been heard.
void Mixer::Output::Follow(const VoiceRef& voice, double now, float gain) {
    std::unique_ptr<Channel>& channel = mChannels[voice];
    if (voice->stopped) return FadeOut(std::move(channel), now);

    const double seconds = now - voice->startTime;
    if (channel) {
        channel->SetGain(gain);
        channel->Feed();
        const bool steered = voice->clip->IsLong() && !voice->IsOver(now) && !channel->IsDrained();
        // A jump is a fade of the old channel while a new one starts at the right place below.
        if (steered && !channel->Steer(channel->LeadOver(seconds), Time::UnscaledDelta()))
            FadeOut(std::exchange(channel, nullptr), now);
    }
    if (!channel) channel = std::make_unique<Channel>(voice->clip, voice->loop, seconds, gain);
    voice->lead = channel->LeadOver(seconds);
}

// The device ramps a change of gain, where cutting the channel off would click.
void Mixer::Output::FadeOut(std::unique_ptr<Channel> channel, double now) {
    constexpr double kFadeSeconds = .05;
    channel->SetGain(0);
    mFading.push_back({std::move(channel), now + kFadeSeconds});
}

void Mixer::Output::Record(double now) {
    constexpr int64_t kSlice = 2048;
    // Rounding both ends, not their difference, keeps fractions from being lost: four frames of
    // 306.25 samples add up to 1225.
    int64_t due = std::llround(now * kSampleRate) - std::llround(mMixedUntil * kSampleRate);
    mMixedUntil = now;
    for (; due > 0; due -= kSlice) {
        for (const StereoSample sample : mDevice->Mix(int(std::min(due, kSlice))))
            recording.push_back((sample.left + sample.right) / 2);
        // Feeding after each slice keeps the queues from running dry when one long frame has much
        // to mix.
        for (const auto& [voice, channel] : mChannels) channel->Feed();
    }
}

void Mixer::Output::SetResting(bool resting) {
    if (resting) {
        for (const auto& [voice, channel] : mChannels) voice->lead.reset();
        mChannels.clear();
        mFading.clear();
    }
    if (mDevice && mKind == Kind::Card) mDevice->SetResting(resting);
}

}  // namespace lark
