/*
 * Finds the sprite by name in the atlas, works out its uv rectangle and borders, and writes quads
 * for the chosen mode. Draw, LateUpdate and MakePixelPerfect go through Sprite, which remembers
 * the last index and searches by name only when that entry no longer fits. Sliced and straight
 * filled sprites share DrawSliced, while Simple and FilledRadial ignore the borders.
 */
#include "engine/ui/SpriteWidget.h"

#include "engine/assets/Resources.h"
#include "engine/ui/draw/QuadWriter.h"

namespace lark {
namespace {

// From the bottom left, as the widget shows the sprite.
struct Borders {
    Vec2 low, high;
};

Rect Inset(const Rect& rect, Vec2 low, Vec2 high) { return RectBetween(rect.Min() + low, rect.Max() - high); }

void DrawSliced(QuadWriter& quads, const Rect& rect, const Rect& uv, Vec2 texels, Borders borders, float pixelSize,
                const Rect& shown) {
    // Where the widget is too small for the borders they all shrink alike, so round corners stay round.
    const Vec2 room = rect.Size() / glm::max(borders.low + borders.high, 1e-3f);
    // Borders of 20 and 20 texels at pixel size 1 in a widget 30 wide: 30 / 40 = .75, so each
    // takes 15 units.
    const float unitsPerTexel = std::min({pixelSize, room.x, room.y});
    const Vec2 uvPerTexel = uv.Size() / texels;
    quads.AddSliced(rect, Inset(rect, borders.low * unitsPerTexel, borders.high * unitsPerTexel), uv,
                    Inset(uv, borders.low * uvPerTexel, borders.high * uvPerTexel), PartOf(rect, shown));
}

}  // namespace

const AtlasSprite* SpriteWidget::Sprite() const {
    if (!atlas || spriteName.empty()) return nullptr;
    const auto& sprites = atlas->sprites;
    // Checks range and name, as the atlas or the name may have changed since.
    if (mSpriteIndex < sprites.size() && sprites[mSpriteIndex].name == spriteName) return &sprites[mSpriteIndex];

    const AtlasSprite* sprite = atlas->Find(spriteName);
    if (sprite) {
        mSpriteIndex = size_t(sprite - sprites.data());
    } else {
        Shared<Resources>().ReportMissing(atlas->Name() + "/" + spriteName);
    }
    return sprite;
}

void SpriteWidget::MakePixelPerfect() {
    const AtlasSprite* sprite = Sprite();
    if (sprite && mode != Mode::Sliced) size = Vec2(sprite->width, sprite->height) * atlas->pixelSize;
}

PropertySetter SpriteWidget::FindProperty(std::string_view name) {
    if (name == "fillAmount") return [this](Vec4 value) { fillAmount = value.x; };
    return Widget::FindProperty(name);
}

void SpriteWidget::Draw(QuadWriter& quads) {
    const AtlasSprite* sprite = Sprite();
    if (!sprite || !atlas->texture) return;
    quads.SetTexture(atlas->texture);
    quads.SetMaterial(atlas->material);

    const Vec2 sheet(atlas->texture->Width(), atlas->texture->Height());
    const Vec2 texels(sprite->width, sprite->height);
    // Sprites are placed from the sheet's top, uv from its bottom: at y 10 and height 40 in a
    // sheet 256 high, the sprite starts at 206 / 256.
    Vec2 first = Vec2(sprite->x, sheet.y - float(sprite->y + sprite->height)) / sheet;
    Vec2 last = first + texels / sheet;
    Borders borders{{sprite->borderLeft, sprite->borderBottom}, {sprite->borderRight, sprite->borderTop}};
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? flipX : flipY)) continue;
        // Running the uv backwards mirrors the sprite, so its borders change sides too.
        std::swap(first[axis], last[axis]);
        std::swap(borders.low[axis], borders.high[axis]);
    }

    const Rect rect = LocalRect(), uv = RectBetween(first, last);
    // Inverted, a fill of .3 starts at .7 and reaches the far end.
    const float fill = Clamp01(fillAmount), start = invertFill ? 1 - fill : 0;
    const auto addPart = [&](const Rect& share) {
        // The slices are laid out for the whole widget and then cut, so a low fill does not
        // squeeze the borders.
        DrawSliced(quads, rect, uv, texels, borders, atlas->pixelSize, share);
    };
    switch (mode) {
        case Mode::Simple: return quads.Add(rect, uv);
        case Mode::Sliced: return addPart({0, 0, 1, 1});
        case Mode::FilledHorizontal: return addPart({start, 0, fill, 1});
        case Mode::FilledVertical: return addPart({0, start, 1, fill});
        case Mode::FilledRadial: return quads.AddSector(rect, uv, invertFill ? -fill : fill);
    }
}

}  // namespace lark
