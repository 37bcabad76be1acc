#include "engine/assets/Image.h"

#include "engine/assets/BadData.h"
#include "engine/assets/image/Codecs.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

constexpr uint32_t kMaxSide = 16384;
constexpr uint32_t kMaxPixels = 8192 * 8192;

}  // namespace

Image AllocateImage(uint32_t width, uint32_t height) {
    Demand(width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels, "it is too large");
    return {int(width), int(height)};
}

std::optional<Image> DecodeImage(std::string_view bytes, std::string_view origin) try {
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
    if (bytes.starts_with("\xff\xd8")) return DecodeJpeg(bytes);
    throw BadData("it is neither PNG nor JPEG");
} catch (const std::exception& error) {
    Log::Error("Cannot read the picture {}: {}", origin, error.what());
    return std::nullopt;
}

}  // namespace lark
