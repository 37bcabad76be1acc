// The game's typefaces as one: Comfortaa, and a CJK face for what that lacks. Shared; each opens on first need.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace lark {

// How much of each pixel a glyph covers. Row 0 is the bottom one.
struct GlyphBitmap {
    int left = 0, bottom = 0;  // from the pen on the baseline
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

class Fonts {
public:
    Fonts();

    // In ems.
    float Advance(char32_t character) { return Find(character).advance; }
    GlyphBitmap Render(char32_t character, int pixelsPerEm);

private:
    struct Glyph {
        FT_FaceRec_* face = nullptr;  // none: no face has it
        unsigned index = 0;
        float advance = 0;
        float thickening = 0;  // in ems
    };
    struct Face {
        bool tried = false;
        FT_FaceRec_* face = nullptr;  // the library's
    };

    const Glyph& Find(char32_t character);
    FT_FaceRec_* Open(size_t index);

    std::shared_ptr<FT_LibraryRec_> mLibrary;
    std::array<Face, 2> mFaces;
    std::unordered_map<char32_t, Glyph> mGlyphs;
};

}  // namespace lark
