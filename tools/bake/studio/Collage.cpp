/*
 * Blends, shrinks and tiles pictures. Colours are weighted by their alpha before they are added
 * and divided by it afterwards, so that clear pixels lend no tint. Images count their rows from
 * the bottom but SVG from the top, which matters where a sheet's pictures meet its captions.
 */
#include "bake/studio/Collage.h"

#include <fmt/core.h>

#include "bake/core/Svg.h"

namespace lark::bake {
namespace {

constexpr int kCaptionHeight = 20;

Vec4 Premultiplied(Color32 pixel) {
    const Color color = Color::From(pixel);
    return color.WithAlpha(1).ToVec4() * color.a;
}

// A clear pixel has no colour to recover, and dividing by its alpha would be a division by zero.
Color32 Straight(Vec4 color) {
    return color.a > 0 ? Color::From(color / color.a).WithAlpha(color.a).ToColor32() : Color32{};
}

}  // namespace

void Paste(Image& page, const Image& picture, int x, int y) {
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column) {
            const Vec4 over = Premultiplied(picture.At(column, row));
            Color32& under = page.At(x + column, y + row);
            if (over.a > 0) under = Straight(over + Premultiplied(under) * (1 - over.a));
        }
}

Image Halved(const Image& image) {
    // An odd last column or row is dropped: 5 by 5 becomes 2 by 2.
    Image half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < 4; ++i) sum += Premultiplied(image.At(2 * x + i % 2, 2 * y + i / 2));
            half.At(x, y) = Straight(sum / 4.f);
        }
    return half;
}

Image TiledSheet(const std::vector<Tile>& tiles, int columns) {
    // Rounds up: 9 tiles in 4 columns take (9 + 3) / 4 = 3 rows.
    const int count = int(tiles.size()), rows = (count + columns - 1) / columns;
    // The first tile sets the size for all, and an empty list throws here.
    const int width = tiles.at(0).picture.width, height = tiles[0].picture.height + kCaptionHeight;
    std::string page = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' "
        "font-size='12' fill='#56307c'><rect width='100%' height='100%' fill='#fff'/>",
        width * std::min(columns, count), height * rows);
    for (int i = 0; i < count; ++i)
        page += fmt::format(
            "<g transform='translate({} {})'><rect width='{}' height='{}' fill='#dfe9f7'/>"
            "<text x='4' y='{}'>{}</text></g>",
            i % columns * width, i / columns * height, width - 1, height - kCaptionHeight, height - 6,
            tiles[i].caption);
    Image sheet = Svg::FromText(page + "</svg>").Render();
    // Rows are flipped for Paste: of 3 rows, the first starts at 2 * height, plus the caption's
    // strip below the picture.
    for (int i = 0; i < count; ++i)
        Paste(sheet, tiles[i].picture, i % columns * width, (rows - 1 - i / columns) * height + kCaptionHeight);
    return sheet;
}

}  // namespace lark::bake
