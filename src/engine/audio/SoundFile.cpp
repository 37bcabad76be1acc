/*
 * Checks that a sound in memory is complete and reasonable, then decodes it through libsndfile by
 * way of callbacks that read from the bytes. The constructor does all the checking and throws on
 * failure, so Seek and Read can rely on an open file with a sane format. Both work on the one
 * decoding position, and Read moves it on.
 */
#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/BadData.h"

namespace lark {
namespace {

constexpr size_t kMaxFileBytes = size_t(128) << 20;
constexpr int64_t kMaxSeconds = 3600;

// The library takes a file that was cut short for a shorter sound, so these two look for themselves.
bool IsWholeOgg(std::string_view bytes) {
    constexpr size_t kPageHeaderSize = 27, kFlagsAt = 5;
    constexpr char kLastPage = 4;
    while (bytes.size() >= kPageHeaderSize && bytes.starts_with("OggS")) {
        // The header's last byte counts the segments, and one byte for each then gives its size.
        // Two segments of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
        const size_t segments = uint8_t(bytes[kPageHeaderSize - 1]);
        size_t size = kPageHeaderSize + segments;
        for (const char segment : bytes.substr(kPageHeaderSize, segments)) size += uint8_t(segment);
        if (size > bytes.size()) return false;
        if (bytes[kFlagsAt] & kLastPage) return true;
        bytes.remove_prefix(size);
    }
    // The bytes ran out, or stopped being pages, before a page marked as the last.
    return false;
}

bool IsWholeWav(std::string_view bytes) {
    uint32_t size = 0;
    if (bytes.size() < 8 || !bytes.starts_with("RIFF")) return false;
    std::memcpy(&size, &bytes[4], sizeof size);
    // The stated size leaves out the first 8 bytes. Extra bytes after the sound are accepted.
    return size <= bytes.size() - 8;
}

// Infinities and NaN become silence, and a sample of 1.7 becomes 1.
float Tame(float sample) { return std::isfinite(sample) ? std::clamp(sample, -1.f, 1.f) : 0; }

}  // namespace

SoundFile::SoundFile(std::string_view bytes) : mBytes(bytes) {
    Demand(bytes.size() <= kMaxFileBytes, "it is too large");
    Demand(IsWholeOgg(bytes) || IsWholeWav(bytes), "it is not a whole Ogg or WAV file");

    // The callbacks get this object's address as their last argument, so it must stay where it is
    // while the file is open.
    SF_VIRTUAL_IO memory{};
    memory.get_filelen = [](void* self) -> sf_count_t { return std::ssize(static_cast<SoundFile*>(self)->mBytes); };
    memory.tell = [](void* self) { return static_cast<SoundFile*>(self)->mCursor; };
    memory.seek = [](sf_count_t offset, int from, void* self) {
        auto& file = *static_cast<SoundFile*>(self);
        const sf_count_t size = std::ssize(file.mBytes);
        const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? file.mCursor : size;
        // Keeps the cursor between 0 and the size: at 90 of 100 bytes, a move of 20 ends at 100.
        // The read below depends on it, because string_view::copy throws when asked to start past
        // the end.
        return file.mCursor = base + std::clamp(offset, -base, size - base);
    };
    memory.read = [](void* into, sf_count_t count, void* self) {
        auto& file = *static_cast<SoundFile*>(self);
        const auto copied = sf_count_t(file.mBytes.copy(static_cast<char*>(into), count, file.mCursor));
        file.mCursor += copied;
        return copied;
    };
    mFile.reset(sf_open_virtual(&memory, SFM_READ, &mInfo, this));
    Demand(mFile != nullptr, "it is malformed");
    Demand(mInfo.channels <= 8 && mInfo.samplerate >= 4000 && mInfo.samplerate <= 192000, "its format is absurd");
    Demand(mInfo.frames > 0 && mInfo.frames <= kMaxSeconds * mInfo.samplerate, "its length is absurd");
}

// The library misses a place within an Ogg file's last page, so that page is reached by decoding up to it.
void SoundFile::Seek(int64_t sample) {
    constexpr int64_t kLongestPage = 256 * 1024;
    // In a sound of 1,000,000 samples, a seek to 900,000 lands at 737,856 and decodes the 162,144
    // between. A sound shorter than kLongestPage is decoded from its start.
    const int64_t landing = std::max<int64_t>(0, std::min(sample, SampleCount() - kLongestPage));
    sf_seek(mFile.get(), landing, SEEK_SET);
    std::vector<StereoSample> skipped(sample - landing);
    Read(skipped);
}

void SoundFile::Read(std::span<StereoSample> samples) {
    // A mono sound goes to both sides; of more than two channels only the first two are used.
    const size_t channels = mInfo.channels, right = channels > 1 ? 1 : 0;
    // Starts out as zeros, so whatever a short read leaves unfilled is silent.
    std::vector<float> values(samples.size() * channels);
    sf_readf_float(mFile.get(), values.data(), std::ssize(samples));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = {Tame(values[i * channels]), Tame(values[i * channels + right])};
}

}  // namespace lark
