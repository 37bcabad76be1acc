// Draws a text in a box, and keeps its quads until the text, the format or its size on the screen changes.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/TextLayout.h"

namespace lark {

class QuadWriter;

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    Rect box;  // the lines are centred in its height
    float fontSize = 0;
    TextAlign align = TextAlign::Center;
    int maxLines = 0;
    float outlineWidth = 0;

    bool operator==(const TextFormat&) const = default;
};

class TextBlock {
public:
    void Draw(QuadWriter& quads, const std::string& text, const TextFormat& format, Color color, Color outlineColor);

private:
    struct GlyphQuad {
        size_t page;
        Rect rect, uv;
    };

    std::vector<GlyphQuad> BuildQuads(float spread) const;

    std::string mText;
    TextFormat mFormat;
    TextLayout mLayout;
    int mPixelsPerEm = 0;  // 0: the quads are out of date
    int mAtlasGeneration = 0;
    std::vector<GlyphQuad> mOutlines, mGlyphs;
};

}  // namespace lark
