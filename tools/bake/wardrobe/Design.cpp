/*
 * Builds the SVG text that designs are made of, and draws it when a picture is asked for. A
 * picture stays text until Rendered, which then also applies the reduction to row means that
 * RowMeansOf merely marks.
 */
#include "bake/wardrobe/Design.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/core/Svg.h"

namespace lark::bake {

Picture Drawn(int width, int height, const std::string& viewBox, const std::string& body) {
    return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" )"
                        R"(preserveAspectRatio="none">{}</svg>)",
                        width, height, viewBox, body)};
}

Picture RowMeansOf(Picture picture) {
    picture.rowMeans = true;
    // The reduced picture differs from the one that bore the name, so it must not share it.
    picture.name.clear();
    return picture;
}

Image Rendered(const Picture& picture) {
    const Image drawn = Svg::FromText(picture.svg).Render();
    return picture.rowMeans ? RowMeans(drawn) : drawn;
}

Image RowMeans(const Image& image) {
    Image means(1, image.height);
    for (int y = 0; y < image.height; ++y) {
        uint64_t r = 0, g = 0, b = 0, a = 0, plainR = 0, plainG = 0, plainB = 0;
        for (int x = 0; x < image.width; ++x) {
            const Color32 texel = image.At(x, y);
            // Weighting by alpha keeps the colour of clear texels out: an opaque red texel beside
            // a clear blue one gives pure red at alpha 128.
            r += texel.r * texel.a, g += texel.g * texel.a, b += texel.b * texel.a, a += texel.a;
            plainR += texel.r, plainG += texel.g, plainB += texel.b;
        }
        // Half the divisor is added so that the division rounds to nearest: 255 over 2 gives 128,
        // not 127.
        const auto mean = [](uint64_t sum, uint64_t of) { return uint8_t((sum + of / 2) / of); };
        const uint64_t count = std::max(image.width, 1);
        // A row with no cover at all keeps its plain colour, as the smaller levels of a texture do.
        means.At(0, y) = a > 0 ? Color32{mean(r, a), mean(g, a), mean(b, a), mean(a, count)}
                               : Color32{mean(plainR, count), mean(plainG, count), mean(plainB, count), 0};
    }
    return means;
}

std::string Fragment(const std::string& name, const Row& row) {
    std::string call = "<?include " + name;
    for (const auto& [key, value] : row.Values()) call += fmt::format(R"( {}="{}")", key, value);
    return call + "?>";
}

std::string Css(Vec3 color) {
    // Clamping keeps each channel to two hex digits: (1, .2, 0) becomes #ff3300.
    const glm::ivec3 bytes = round(clamp(color, 0.f, 1.f) * 255.f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

}  // namespace lark::bake
