/*
 * Lays a text out, turns its glyphs into quads and replays those quads on later draws. There are
 * two levels of caching: a new text or format redoes the layout and the quads, while a new glyph
 * size or atlas generation redoes only the quads. Colours are not part of either, so a fade or
 * tint costs no rebuild.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/scene/Shared.h"
#include "engine/ui/draw/QuadWriter.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace lark {
namespace {

// How far above the baseline a line looks centred, in ems.
constexpr float kMiddleHeight = .37f;

// Glyphs come in a few sizes, which labels share and an animated one soon has. Small ones are drawn larger than they
// show, which keeps them sharp wherever they fall between pixels.
int GlyphSizeFor(float shownPixels) {
    constexpr int kSizes[] = {16, 23, 32, 45, 64, 90, 128, 180};
    // Shown at 20 pixels, a glyph wants 28 and gets 32; at 50 it wants and gets 64; at 100 the
    // enlargement no longer applies and it gets 128.
    const float wanted = std::max(shownPixels, std::min(shownPixels * 1.4f, 64.f));
    for (const int size : kSizes) {
        if (float(size) >= wanted) return size;
    }
    return GlyphAtlas::kLargestEm;
}

}  // namespace

void TextBlock::Draw(QuadWriter& quads, const std::string& text, const TextFormat& format, Color color,
                     Color outlineColor) {
    if (text.empty() || format.fontSize <= 0) return;
    if (text != mText || format != mFormat) {
        mText = text;
        mFormat = format;
        mLayout = LayOutText(text, format.box.Size() - 2 * format.outlineWidth, format.fontSize, format.maxLines);
        // GlyphSizeFor never answers 0, so this makes the test below rebuild the quads.
        mPixelsPerEm = 0;
    }

    auto& atlas = Shared<GlyphAtlas>();
    const int pixelsPerEm = GlyphSizeFor(mLayout.fontSize * quads.PixelsPerUnit());
    if (pixelsPerEm != mPixelsPerEm || atlas.Generation() != mAtlasGeneration) {
        // This has to come before the generation is noted and the quads are built: clearing the
        // atlas in between would leave them pointing at pages that are gone. Other blocks notice
        // the new generation at their next Draw.
        atlas.ForgetIfFull();
        mAtlasGeneration = atlas.Generation();
        mPixelsPerEm = pixelsPerEm;
        // Measured against the size asked for, so when the layout shrinks the text its outline
        // shrinks along: width 2 at size 40 is 3.2 pixels of a 64 pixel em.
        const float spread = format.outlineWidth / format.fontSize * float(pixelsPerEm);
        mOutlines = spread > 0 ? BuildQuads(spread) : std::vector<GlyphQuad>();
        mGlyphs = BuildQuads(0);
    }

    // All outlines go first, so that one glyph's outline does not cover its neighbour.
    for (const auto& [layer, tint] : {std::pair(&mOutlines, outlineColor), std::pair(&mGlyphs, color)}) {
        quads.SetColor(tint);
        for (const GlyphQuad& glyph : *layer) {
            quads.SetTexture(atlas.Page(glyph.page));
            quads.Add(glyph.rect, glyph.uv);
        }
    }
}

std::vector<TextBlock::GlyphQuad> TextBlock::BuildQuads(float spread) const {
    const float em = mLayout.fontSize, unitsPerPixel = em / float(mPixelsPerEm);
    // The share of a line's spare room that goes before it. With 200 of room and a line of 120,
    // centring starts it 40 in.
    const float slackBefore = mFormat.align == TextAlign::Left ? 0 : mFormat.align == TextAlign::Center ? .5f : 1;
    const float room = mFormat.box.width - 2 * mFormat.outlineWidth;

    std::vector<GlyphQuad> quads;
    // The first baseline. At a height of 1 em it lies .37 em below the box's centre, and further
    // height raises it by half as much, which keeps the block centred.
    Vec2 pen{0, mFormat.box.Center().y + em * ((mLayout.Height() - 1) / 2 - kMiddleHeight)};
    for (const TextLine& line : mLayout.lines) {
        pen.x = mFormat.box.x + mFormat.outlineWidth + (room - line.width * em) * slackBefore;
        for (const char32_t character : line.characters) {
            const auto& [page, uv, pixels] = Shared<GlyphAtlas>().Find(character, mPixelsPerEm, spread);
            const Rect rect = RectBetween(pen + pixels.Min() * unitsPerPixel, pen + pixels.Max() * unitsPerPixel);
            // Blanks add no quad but still move the pen.
            if (!IsEmpty(rect)) quads.push_back({page, rect, uv});
            pen.x += Shared<Fonts>().Advance(character) * em;
        }
        pen.y -= kLineSpacing * em;
    }
    return quads;
}

}  // namespace lark
