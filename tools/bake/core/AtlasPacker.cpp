/*
 * Sorts sprites by height, sets each box as high as it will go on a skyline of filled columns,
 * then pastes the pictures into one image. Places count rows from the top while the image counts
 * them from the bottom, and Paste converts between the two. Places leave out the margins.
 */
#include "bake/core/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace lark::bake {
namespace {

constexpr int kMargin = 2;
constexpr int kLargestSide = 4096;

// Doubles from 16 until the widest box fits and a square of that width covers the total area. Two
// 60x60 sprites make 64x64 boxes, area 8192 with root 90.5, so the width is 128. Only the area
// rule stops at kLargestSide; a wider box still gets its columns, and PackAtlas then rejects it.
int ChooseWidth(const std::vector<SpritePicture>& sprites) {
    double area = 0;
    int widest = 0;
    for (const auto& sprite : sprites) {
        const int width = sprite.image.width + 2 * kMargin;
        area += width * (sprite.image.height + 2.0 * kMargin);
        widest = std::max(widest, width);
    }
    int width = 16;
    while (width < widest || (width < std::sqrt(area) && width < kLargestSide)) width *= 2;
    return width;
}

// `skyline` holds how far down each column is filled. Returns the column where a box lies highest, and that row.
std::pair<int, int> HighestSpot(const std::vector<int>& skyline, int width) {
    std::pair<int, int> best{0, std::numeric_limits<int>::max()};
    for (int x = 0; x + width <= std::ssize(skyline); ++x) {
        // A column level with its left neighbour cannot beat the spot that starts there.
        if (x > 0 && skyline[x] == skyline[x - 1]) continue;
        const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
        if (y < best.second) best = {x, y};
    }
    return best;
}

void Paste(const Image& sprite, const PackedAtlas::Place& place, Image& atlas) {
    // Place y 2 and height 10 in an atlas 32 high put the sprite's lowest row at 20.
    const int bottom = atlas.height - place.y - place.height;
    for (int y = -kMargin; y < place.height + kMargin; ++y) {
        for (int x = -kMargin; x < place.width + kMargin; ++x) {
            atlas.At(place.x + x, bottom + y) =
                sprite.At(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
        }
    }
}

}  // namespace

nlohmann::json PackedAtlas::Describe(const std::string& file) const {
    auto list = nlohmann::json::array();
    for (const auto& [name, x, y, width, height, border] : sprites) {
        list.push_back({{"name", name}, {"x", x}, {"y", y}, {"width", width}, {"height", height}, {"border", border}});
    }
    return {{"file", file}, {"pixelSize", pixelSize}, {"sprites", list}};
}

PackedAtlas PackAtlas(std::vector<SpritePicture> sprites, float pixelSize) {
    std::ranges::sort(sprites, {}, &SpritePicture::name);
    if (const auto twin = std::ranges::adjacent_find(sprites, {}, &SpritePicture::name); twin != sprites.end()) {
        throw std::runtime_error("two sprites are named " + twin->name);
    }
    // Stable, so sprites of equal height stay in name order and the layout does not depend on the
    // order they came in.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const auto& a, const auto& b) { return a.image.height > b.image.height; });

    PackedAtlas atlas{.pixelSize = pixelSize};
    std::vector<int> skyline(ChooseWidth(sprites));
    for (const auto& [name, image, border] : sprites) {
        const int width = image.width + 2 * kMargin;
        const auto [x, y] = HighestSpot(skyline, width);
        const int bottom = y + image.height + 2 * kMargin;
        if (width > kLargestSide || bottom > kLargestSide) throw std::runtime_error("no room left for sprite " + name);
        // The whole width rises to the box's bottom, so gaps left above the box are not used
        // again.
        std::fill_n(skyline.begin() + x, width, bottom);
        atlas.sprites.push_back({name, x + kMargin, y + kMargin, image.width, image.height, border});
    }
    // With no sprites this is 16 by 1.
    atlas.image = Image(static_cast<int>(skyline.size()), std::max(std::ranges::max(skyline), 1));
    for (size_t i = 0; i < sprites.size(); ++i) Paste(sprites[i].image, atlas.sprites[i], atlas.image);
    return atlas;
}

}  // namespace lark::bake
