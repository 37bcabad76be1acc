// The glyphs in use, drawn into a few textures. Shared. When those are full it starts afresh.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"

namespace lark {

struct GlyphBitmap;

class GlyphAtlas {
public:
    static constexpr int kLargestEm = 256;  // pixels
    static constexpr size_t kPageBudget = 6;

    struct Entry {
        size_t page = 0;
        Rect uv;
        Rect pixels;  // from the pen on the baseline; empty for a blank
    };

    // The glyph, or with a spread its shape grown by that many pixels all round.
    const Entry& Find(char32_t character, int pixelsPerEm, float spread);
    const TextureRef& Page(size_t index) const { return mPages[index]; }
    size_t PageCount() const { return mPages.size(); }

    // Call it between texts. Entries hold for as long as the generation stays the same.
    void ForgetIfFull();
    int Generation() const { return mGeneration; }

private:
    Entry Store(const GlyphBitmap& bitmap);

    std::map<std::tuple<char32_t, int, int>, Entry> mEntries;
    std::vector<TextureRef> mPages;
    int mShelfX = 0, mShelfY = 0, mShelfHeight = 0;  // the free place on the last page
    int mGeneration = 0;
};

}  // namespace lark
