/*
 * Looks characters up in the typefaces in order, the first that has one winning, and renders them
 * to coverage bitmaps. Find remembers the face, index and advance for both measuring and
 * rendering, so the two agree on the glyph and on its thickening. Faces open only when a lookup
 * reaches them.
 */
#include "engine/ui/text/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/system/Paths.h"

namespace lark {
namespace {

struct Typeface {
    const char* file;
    float thickening;  // in ems
};

// Both are too light for a picture book as they come.
constexpr Typeface kTypefaces[] = {{"fonts/text.ttf", .024f}, {"fonts/cjk.ttc", .022f}};

}  // namespace

Fonts::Fonts() {
    FT_Library library = nullptr;
    // Closing the library also frees the faces opened from it, so Face needs no clean-up of its
    // own.
    if (FT_Init_FreeType(&library) == 0) mLibrary.reset(library, FT_Done_FreeType);
}

FT_Face Fonts::Open(size_t index) {
    Face& slot = mFaces[index];
    // The flag is set before the attempt, so a file that fails to open is reported once and not
    // tried again.
    if (!std::exchange(slot.tried, true)) {
        const auto path = Shared<Paths>().data / kTypefaces[index].file;
        if (FT_New_Face(mLibrary.get(), path.c_str(), 0, &slot.face) != 0) {
            slot.face = nullptr;
            Shared<Resources>().ReportMissing(kTypefaces[index].file);
        }
    }
    return slot.face;
}

const Fonts::Glyph& Fonts::Find(char32_t character) {
    // Misses are kept too, as a glyph without a face and with no advance. Control characters such
    // as a line feed end up the same way.
    const auto [entry, isNew] = mGlyphs.try_emplace(character);
    for (size_t i = 0; isNew && character >= U' ' && i < mFaces.size(); ++i) {
        const FT_Face face = Open(i);
        const unsigned index = face ? FT_Get_Char_Index(face, character) : 0;
        // Index 0 is FreeType's missing glyph, so the next face gets its turn. Unscaled loading
        // gives font units: 600 of 1000 is .6 em, and .024 of thickening makes it .624.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) continue;
        const float advance = float(face->glyph->advance.x) / float(face->units_per_EM);
        entry->second = {face, index, advance + kTypefaces[i].thickening, kTypefaces[i].thickening};
        break;
    }
    return entry->second;
}

GlyphBitmap Fonts::Render(char32_t character, int pixelsPerEm) {
    const Glyph& glyph = Find(character);
    if (!glyph.face || FT_Set_Pixel_Sizes(glyph.face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_GlyphSlot slot = glyph.face->glyph;
    // FreeType measures outlines in 64ths of a pixel: .024 em at 64 pixels is about 1.5 pixels,
    // passed as 98.
    if (glyph.thickening > 0) FT_Outline_Embolden(&slot->outline, FT_Pos(glyph.thickening * float(pixelsPerEm) * 64));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const int width = int(slot->bitmap.width), height = int(slot->bitmap.rows);
    GlyphBitmap bitmap{slot->bitmap_left, slot->bitmap_top - height, width, height};
    // FreeType's rows start at the top here, so they are copied in reverse to put the bottom one
    // first. Copying by width leaves out the padding that pitch may include.
    for (int row = height - 1; row >= 0; --row) {
        const uint8_t* first = slot->bitmap.buffer + ptrdiff_t(row) * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + width);
    }
    return bitmap;
}

}  // namespace lark
