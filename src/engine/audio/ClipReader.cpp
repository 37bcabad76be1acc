/*
 * Turns any range of a clip into stereo samples, from an array decoded whole or from a stream that
 * decodes as it goes. The constructor picks the source, Read cuts the range at the clip's end, and
 * Stretch serves each piece.
 */
#include "engine/audio/ClipReader.h"

#include <algorithm>

#include "engine/audio/SoundFile.h"

namespace lark {

ClipReader::ClipReader(AudioClipRef clip) : mClip(std::move(clip)) {
    // A shipped sound that turned out unreadable has no samples, and reads as silence.
    if (!mClip->mSamples.empty() || mClip->SampleCount() == 0) return;
    mStream = std::make_unique<SoundFile>(*mClip->mFile);
    if (mClip->IsLong()) return;
    // The samples go into the clip itself, so a later reader of the same clip finds them and opens
    // no stream.
    mClip->mSamples.resize(mClip->SampleCount());
    mStream->Read(mClip->mSamples);
    mStream.reset();
}

ClipReader::~ClipReader() = default;

std::vector<StereoSample> ClipReader::Read(int64_t first, int64_t count, bool loop) {
    const int64_t length = mClip->SampleCount();
    std::vector<StereoSample> samples(count);
    if (length == 0) return samples;
    for (int64_t done = 0; done < count && (loop || first + done < length);) {
        const int64_t from = (first + done) % length;
        const auto stretch = Stretch(from, std::min(count - done, length - from));
        std::ranges::copy(stretch, samples.begin() + done);
        done += std::ssize(stretch);
    }
    return samples;
}

std::span<const StereoSample> ClipReader::Stretch(int64_t first, int64_t count) {
    if (!mStream) return std::span(mClip->mSamples).subspan(first, count);

    // Decoding across a short gap is cheaper than seeking.
    constexpr int64_t kLongestGap = 8192;
    // The stream stands at the window's end, so only a place before the window or far beyond it
    // needs a seek.
    if (first < mWindowStart || first > mWindowStart + std::ssize(mWindow) + kLongestGap) {
        mStream->Seek(first);
        mWindow.clear();
        mWindowStart = first;
    }
    const size_t held = mWindow.size();
    // With 4096 samples held from 0, a request for 4096 from 4096 grows the window to 8192,
    // decodes the new half and drops the old.
    mWindow.resize(std::max<size_t>(held, first + count - mWindowStart));
    mStream->Read(std::span(mWindow).subspan(held));
    mWindow.erase(mWindow.begin(), mWindow.begin() + (first - mWindowStart));
    mWindowStart = first;
    return std::span(mWindow).first(count);
}

}  // namespace lark
