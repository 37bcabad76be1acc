/*
 * Spreads colour into clear texels and encodes RGBA pictures as PNG through libpng's simplified
 * API. BleedColors changes the picture in place, so it has to come before the encoding to have an
 * effect.
 */
#include "bake/core/Png.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lark::bake {
namespace {

// Counts rings in steps along rows and columns: a texel two across and two down from the only
// visible one is reached on ring 4.
constexpr int kBleedTexels = 8;

}  // namespace

void BleedColors(Image& image) {
    const int width = image.width, height = image.height;
    std::vector<char> coloured(static_cast<size_t>(width) * height);
    std::vector<std::pair<int, int>> front;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.At(x, y).a == 0) continue;
            coloured[y * width + x] = true;
            front.emplace_back(x, y);
        }
    }
    if (front.size() == coloured.size()) return;

    constexpr std::pair<int, int> kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int ring = 0; ring < kBleedTexels; ++ring) {
        for (const auto& [fromX, fromY] : std::exchange(front, {})) {
            for (const auto& [stepX, stepY] : kSteps) {
                const int x = fromX + stepX, y = fromY + stepY;
                if (x < 0 || y < 0 || x >= width || y >= height || coloured[y * width + x]) continue;
                // Marked at once, so that two neighbours do not both queue it.
                coloured[y * width + x] = true;
                image.At(x, y) = image.At(fromX, fromY);
                // Only the colour spreads; the texel stays clear.
                image.At(x, y).a = 0;
                front.emplace_back(x, y);
            }
        }
    }
}

std::string PngBytes(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound, so one call is enough: `size` goes in as the room available and comes back
    // as the length used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    // A negative stride tells libpng that the bottom row comes first in memory; a width of 100
    // gives -400.
    const int bottomUpStride = -4 * image.width;
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, &image.At(0, 0), bottomUpStride, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace lark::bake
