/*
 * Renders a glyph on its first request, grows it if an outline is wanted, and packs it into the
 * last page in rows called shelves. Later requests with the same character, size and rounded
 * spread get the stored entry. Pages are only added until ForgetIfFull drops them all and raises
 * the generation, after which entries and page indexes from before no longer hold.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <utility>

#include "engine/scene/Shared.h"
#include "engine/ui/text/Fonts.h"

namespace lark {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMargin = 1;         // clear texels round a glyph, for its edge to blend with
constexpr float kSpreadSteps = 2;  // to a pixel
constexpr float kWidestSpread = 48;

// Stamps a disc on every pixel of the glyph's edge, which rounds its corners and closes its narrow gaps.
GlyphBitmap Grown(const GlyphBitmap& glyph, float spread) {
    const int reach = int(std::ceil(spread)), side = 2 * reach + 1;
    std::vector<int> disc;  // coverage, less that of the pixel at its centre
    for (int y = -reach; y <= reach; ++y) {
        // Values may be negative or above 255. With a spread of 2, the centre holds 510, a pixel 2
        // away 0, and one at (2, 1) -60, which under a fully covered edge pixel comes to 195: a
        // soft rim.
        for (int x = -reach; x <= reach; ++x) disc.push_back(int(255 * (spread - glm::length(Vec2(x, y)))));
    }

    GlyphBitmap grown{glyph.left - reach, glyph.bottom - reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    grown.coverage.resize(size_t(grown.width) * grown.height);
    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < glyph.width && y < glyph.height ? glyph.coverage[y * glyph.width + x] : 0;
    };
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int own = at(x, y);
            uint8_t& centre = grown.coverage[(y + reach) * grown.width + x + reach];
            centre = std::max(centre, uint8_t(own));
            // Blank pixels have nothing to grow, and the inside is already filled by its own
            // coverage. Pixels beyond the bitmap read as 0, so a glyph that touches its border
            // still has an edge there.
            if (own == 0 || std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255) continue;
            for (int row = 0; row < side; ++row) {
                uint8_t* out = &grown.coverage[(y + row) * grown.width + x];
                const int* stamp = &disc[size_t(row) * side];
                // The present value is the lower bound, so overlapping discs can only raise
                // coverage.
                for (int i = 0; i < side; ++i) out[i] = uint8_t(std::clamp(stamp[i] + own, int(out[i]), 255));
            }
        }
    }
    return grown;
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(char32_t character, int pixelsPerEm, float spread) {
    // Rounding to half pixels lets similar outlines share an entry: 3.3 becomes 7 steps, or 3.5
    // pixels. Less than a quarter of a pixel becomes 0, the plain glyph.
    const int steps = int(std::lround(std::min(spread, kWidestSpread) * kSpreadSteps));
    const auto [entry, isNew] = mEntries.try_emplace({character, pixelsPerEm, steps});
    if (isNew) {
        const GlyphBitmap bitmap = Shared<Fonts>().Render(character, std::min(pixelsPerEm, kLargestEm));
        // A blank, such as a space, keeps the default entry, so it is remembered without taking up
        // room on a page.
        if (!bitmap.coverage.empty())
            entry->second = Store(steps > 0 ? Grown(bitmap, float(steps) / kSpreadSteps) : bitmap);
    }
    return entry->second;
}

void GlyphAtlas::ForgetIfFull() {
    // Pages may exceed the budget while a text is being built; the clearing waits for this call.
    // The shelf position can stay as it is, since Store resets it when there are no pages.
    if (mPages.size() <= kPageBudget) return;
    mEntries.clear();
    mPages.clear();
    ++mGeneration;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin, height = bitmap.height + 2 * kMargin;
    if (width > kPageSize || height > kPageSize) return {};
    if (mShelfX + width > kPageSize) {
        mShelfX = 0;
        // The next shelf starts below the tallest glyph of this one: after heights of 30 and 42 it
        // lies 42 further on.
        mShelfY += std::exchange(mShelfHeight, 0);
    }
    if (mPages.empty() || mShelfY + height > kPageSize) {
        // The page is white throughout and coverage goes into alpha alone, so blending at a
        // glyph's edge brings in no dark fringe.
        mPages.push_back(std::make_shared<Texture>(Image(kPageSize, kPageSize, {255, 255, 255, 0}), "Glyphs"));
        mShelfX = mShelfY = mShelfHeight = 0;
    }

    Image& page = mPages.back()->EditPixels();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            page.At(mShelfX + kMargin + x, mShelfY + kMargin + y).a = bitmap.coverage[y * bitmap.width + x];
        }
    }
    mPages.back()->Apply(mShelfX, mShelfY, width, height);

    constexpr float kTexel = 1.f / kPageSize;
    // Both rectangles include the margin, so texels keep their scale: a glyph 10 wide at left 3 is
    // entered as 12 wide at left 2.
    const Entry entry{mPages.size() - 1,
                      {float(mShelfX) * kTexel, float(mShelfY) * kTexel, float(width) * kTexel, float(height) * kTexel},
                      {float(bitmap.left - kMargin), float(bitmap.bottom - kMargin), float(width), float(height)}};
    mShelfX += width;
    mShelfHeight = std::max(mShelfHeight, height);
    return entry;
}

}  // namespace lark
