/*
 * Grows colour outwards from the visible texels one ring at a time, each ring starting from the
 * last, and leaves alpha as it was.
 */
#include "bake/core/Bleed.h"

#include <utility>
#include <vector>

namespace lark::bake {
namespace {

// In a row of 12 with only texel 0 visible, texels 1 to 8 take its colour and 9 to 11 stay as they
// are.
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
        // Takes the finished ring and leaves `front` empty to collect the next one.
        for (const auto& [fromX, fromY] : std::exchange(front, {})) {
            for (const auto& [stepX, stepY] : kSteps) {
                const int x = fromX + stepX, y = fromY + stepY;
                // A texel keeps the first colour that reaches it.
                if (x < 0 || y < 0 || x >= width || y >= height || coloured[y * width + x]) continue;
                coloured[y * width + x] = true;
                image.At(x, y) = image.At(fromX, fromY);
                image.At(x, y).a = 0;
                front.emplace_back(x, y);
            }
        }
    }
}

}  // namespace lark::bake
