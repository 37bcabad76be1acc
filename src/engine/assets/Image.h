// Pixels in memory, and the picture files that hold them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace lark {

// Straight alpha. Row 0 is the bottom one.
struct Image {
    int width = 0, height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int width, int height, Color32 fill = {})
        : width(width), height(height), pixels(size_t(width) * height, fill) {}

    bool Empty() const { return pixels.empty(); }
    Color32& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// PNG or JPEG, turned upright. Anything else, damaged or absurdly large, is logged under `origin` and gives none.
std::optional<Image> DecodeImage(std::string_view bytes, std::string_view origin);
// The width and height that a PNG's header gives, without decoding it; none for anything else or an absurd size.
std::optional<glm::ivec2> PngSize(std::string_view bytes);
// A PNG into pixels of the size its header gives, which whoever waits for them allocated: a worker thread that decodes
// then leaves no holes of its own in the heap. False, and logged under `origin`, when it cannot be read.
bool DecodePngInto(std::string_view bytes, std::string_view origin, Image& image);
std::string EncodePng(const Image& image);

// The next smaller level of a mipmap chain: each texel stands for up to 2×2 of the image's, an odd last row or column
// folded into its neighbour's. Colours are weighted by their alpha, so clear texels leave no dark fringe.
Image HalvedImage(const Image& image);

}  // namespace lark
