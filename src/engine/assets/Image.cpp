#include "engine/assets/Image.h"

#include "engine/assets/BadData.h"
#include "engine/assets/image/Codecs.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

constexpr uint32_t kMaxSide = 16384;
constexpr uint32_t kMaxPixels = 8192 * 8192;

constexpr std::string_view kPngMark = "\x89PNG", kJpegMark = "\xff\xd8";

}  // namespace

bool LooksLikeImage(std::string_view bytes) { return bytes.starts_with(kPngMark) || bytes.starts_with(kJpegMark); }

Image AllocateImage(uint32_t width, uint32_t height) {
    Demand(width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels, "it is too large");
    return {int(width), int(height)};
}

std::optional<Image> DecodeImage(std::string_view bytes, std::string_view origin) try {
    if (bytes.starts_with(kPngMark)) return DecodePng(bytes);
    if (bytes.starts_with(kJpegMark)) return DecodeJpeg(bytes);
    throw BadData("it is neither PNG nor JPEG");
} catch (const std::exception& error) {
    Log::Error("Cannot read the picture {}: {}", origin, error.what());
    return std::nullopt;
}

}  // namespace lark
