#include "engine/assets/Image.h"

#include <sys/mman.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/assets/BadData.h"
#include "engine/assets/image/Codecs.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

constexpr uint32_t kMaxSide = 16384;
constexpr uint32_t kMaxPixels = 8192 * 8192;

// From a 256 by 256 picture on, pixels are mapped on their own.
constexpr size_t kMappedBytes = 256 << 10;

constexpr std::string_view kPngMark = "\x89PNG", kJpegMark = "\xff\xd8";

}  // namespace

void* AllocatePixelMemory(size_t bytes) {
    if (bytes < kMappedBytes) {
        if (void* memory = std::calloc(bytes, 1)) return memory;
        throw std::bad_alloc();
    }
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
}

// Unmapping a picture's pages takes a millisecond or more, so it happens on a thread of its own, which the frame that
// lets go of the picture need not wait for. It belongs with the memory rather than with the world, which pixels may
// outlive.
class PixelReleaser {
public:
    static PixelReleaser& Get() {
        static PixelReleaser releaser;
        return releaser;
    }

    void Release(void* memory, size_t bytes) {
        {
            const std::scoped_lock lock(mMutex);
            mDue.emplace_back(memory, bytes);
        }
        mWake.notify_one();
    }

private:
    PixelReleaser()
        : mThread([this](const std::stop_token& stop) {
              std::unique_lock lock(mMutex);
              while (true) {
                  mWake.wait(lock, [&] { return !mDue.empty() || stop.stop_requested(); });
                  if (mDue.empty()) return;
                  const auto due = std::exchange(mDue, {});
                  lock.unlock();
                  for (const auto& [memory, bytes] : due) munmap(memory, bytes);
                  lock.lock();
              }
          }) {}

    ~PixelReleaser() {
        // Under the lock, or the thread could check for a stop just before it is asked and then sleep for good.
        {
            const std::scoped_lock lock(mMutex);
            mThread.request_stop();
        }
        mWake.notify_one();
    }

    std::mutex mMutex;
    std::condition_variable mWake;
    std::vector<std::pair<void*, size_t>> mDue;
    std::jthread mThread;  // last, so that it stops before what it uses goes
};

void FreePixelMemory(void* memory, size_t bytes) {
    if (bytes < kMappedBytes) return std::free(memory);
    PixelReleaser::Get().Release(memory, bytes);
}

bool LooksLikeImage(std::string_view bytes) { return bytes.starts_with(kPngMark) || bytes.starts_with(kJpegMark); }

Image AllocateImage(uint32_t width, uint32_t height) {
    Demand(width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels, "it is too large");
    return {int(width), int(height)};
}

std::optional<glm::ivec2> PngSize(std::string_view bytes) {
    // The signature, then the header chunk's length and type, then its width and height, most significant byte first.
    using namespace std::string_view_literals;
    constexpr std::string_view kHeader = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
    if (bytes.size() < kHeader.size() + 8 || !bytes.starts_with(kHeader)) return std::nullopt;
    const auto word = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) value = value << 8 | uint8_t(bytes[at + i]);
        return value;
    };
    const uint32_t width = word(kHeader.size()), height = word(kHeader.size() + 4);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
        return std::nullopt;
    }
    return glm::ivec2(width, height);
}

bool DecodePngInto(std::string_view bytes, std::string_view origin, Image& image) try {
    DecodePngInto(bytes, image);
    return true;
} catch (const std::exception& error) {
    Log::Error("Cannot read the picture {}: {}", origin, error.what());
    return false;
}

std::optional<Image> DecodeImage(std::string_view bytes, std::string_view origin) try {
    if (bytes.starts_with(kPngMark)) return DecodePng(bytes);
    if (bytes.starts_with(kJpegMark)) return DecodeJpeg(bytes);
    throw BadData("it is neither PNG nor JPEG");
} catch (const std::exception& error) {
    Log::Error("Cannot read the picture {}: {}", origin, error.what());
    return std::nullopt;
}

Image HalvedImage(const Image& image) {
    Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    // The source texels [first, end) that the half's texel `at` stands for, along one side of `size`.
    const auto span = [](int at, int halfSize, int size) {
        return std::pair(std::min(2 * at, size - 1), at == halfSize - 1 ? size : std::min(2 * at + 2, size));
    };
    for (int y = 0; y < half.height; ++y) {
        const auto [y0, y1] = span(y, half.height, image.height);
        for (int x = 0; x < half.width; ++x) {
            const auto [x0, x1] = span(x, half.width, image.width);
            uint32_t r = 0, g = 0, b = 0, a = 0, plainR = 0, plainG = 0, plainB = 0, count = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const Color32 texel = image.At(sx, sy);
                    r += texel.r * texel.a, g += texel.g * texel.a, b += texel.b * texel.a, a += texel.a;
                    plainR += texel.r, plainG += texel.g, plainB += texel.b, ++count;
                }
            }
            const auto mean = [](uint32_t sum, uint32_t of) { return uint8_t((sum + of / 2) / of); };
            half.At(x, y) = a > 0 ? Color32{mean(r, a), mean(g, a), mean(b, a), mean(a, count)}
                                  : Color32{mean(plainR, count), mean(plainG, count), mean(plainB, count), 0};
        }
    }
    return half;
}

}  // namespace lark
