/*
 * Interleaves a signal in chunks, lets libsndfile encode them and collects the output in a byte
 * vector through callbacks. The finished stream is then walked page by page to give each page a
 * fixed serial number and a matching checksum. That walk needs complete pages, so the file is
 * closed before it starts.
 */
#include "bake/sound/OggEncoder.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <span>
#include <stdexcept>
#include <vector>

namespace lark::bake {
namespace {

using Buffer = std::vector<uint8_t>;

// The encoder takes stack in proportion to what it is handed at once.
constexpr size_t kChunkFrames = 4096;

// An Ogg stream is only ever appended to, so every position is the end.
SF_VIRTUAL_IO AppendingIo() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = io.tell = [](void* buffer) { return std::ssize(*static_cast<Buffer*>(buffer)); };
    io.seek = [](sf_count_t, int, void* buffer) { return std::ssize(*static_cast<Buffer*>(buffer)); };
    io.write = [](const void* data, sf_count_t count, void* target) {
        auto& buffer = *static_cast<Buffer*>(target);
        const auto* bytes = static_cast<const uint8_t*>(data);
        buffer.insert(buffer.end(), bytes, bytes + count);
        return count;
    };
    return io;
}

// Ogg's CRC-32 takes the highest bit first, starts from zero and inverts nothing at the end, so
// the common CRC-32 of zip files would not match.
uint32_t PageChecksum(std::span<const uint8_t> page) {
    uint32_t sum = 0;
    for (uint32_t byte : page) {
        sum ^= byte << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ ((sum >> 31) * 0x04c11db7u);
    }
    return sum;
}

// libsndfile draws the stream's serial number from the clock. Every page repeats it, under a checksum.
void FixSerialNumber(std::span<uint8_t> stream) {
    constexpr size_t kSerialAt = 14, kChecksumAt = 22, kSegmentCountAt = 26, kSegmentsAt = 27;
    // A page is 27 bytes, a table of segment sizes and the segments themselves: sizes 255 and 10
    // make 27 + 2 + 265 = 294 bytes.
    while (stream.size() > kSegmentsAt) {
        const auto segments = stream.subspan(kSegmentsAt, stream[kSegmentCountAt]);
        const auto page =
            stream.first(std::accumulate(segments.begin(), segments.end(), kSegmentsAt + segments.size()));
        const auto store = [&](size_t at, uint32_t value) {
            for (size_t i = 0; i < 4; ++i) page[at + i] = static_cast<uint8_t>(value >> (8 * i));
        };
        store(kSerialAt, 1);
        // The checksum covers its own field as zeros, and the new serial number too, so both are
        // stored before it is computed.
        store(kChecksumAt, 0);
        store(kChecksumAt, PageChecksum(page));
        stream = stream.subspan(page.size());
    }
}

}  // namespace

std::string EncodeOgg(const Signal& signal, bool isStereo) {
    Buffer bytes;
    SF_VIRTUAL_IO io = AppendingIo();
    SF_INFO info{.samplerate = kSampleRate, .channels = isStereo ? 2 : 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    // Declared after the buffer and the callbacks, so that a throw closes the file while both
    // still exist.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&io, SFM_WRITE, &info, &bytes), sf_close);
    if (!file) throw std::runtime_error(std::string("cannot encode Ogg: ") + sf_strerror(nullptr));
    double quality = 0.5;
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    std::vector<float> chunk;
    for (size_t first = 0; first < signal.Frames(); first += kChunkFrames) {
        chunk.clear();
        for (size_t i = first; i < std::min(first + kChunkFrames, signal.Frames()); ++i) {
            for (int side = 0; side < info.channels; ++side) chunk.push_back(signal.sides[side][i]);
        }
        if (sf_write_float(file.get(), chunk.data(), std::ssize(chunk)) != std::ssize(chunk)) {
            throw std::runtime_error(std::string("cannot encode Ogg: ") + sf_strerror(file.get()));
        }
    }
    // Closing writes out the last pages, which must be in the buffer before it is patched.
    file.reset();
    FixSerialNumber(bytes);
    return {bytes.begin(), bytes.end()};
}

}  // namespace lark::bake
