// Takes one widget's rectangles, in its local space, into a draw list.
#pragma once

#include "engine/math/Rects.h"
#include "engine/render/DrawList.h"

namespace lark {

class QuadWriter {
public:
    // `alpha` fades every colour. `pixelsPerUnit` is how large a local unit comes out.
    QuadWriter(DrawList& list, QuadStyle style, const Mat4& transform, float alpha, float pixelsPerUnit)
        : mList(list), mStyle(std::move(style)), mTransform(transform), mAlpha(alpha), mPixelsPerUnit(pixelsPerUnit) {}

    float PixelsPerUnit() const { return mPixelsPerUnit; }

    void SetTexture(const TextureRef& texture) { mStyle.texture = texture; }
    void SetMaterial(const MaterialRef& material) { mStyle.material = material; }
    void SetColor(Color color) { mColor = color.WithAlpha(color.a * mAlpha).ToColor32(); }

    void Add(const Corners& corners, const Corners& uvs);
    void Add(const Rect& rect, const Rect& uv) { Add(CornersOf(rect), CornersOf(uv)); }
    // Nine pieces: the inner part of the picture is stretched over the inner rectangle, and the rest round it. Only
    // what lies within `shown` is drawn.
    void AddSliced(const Rect& outer, const Rect& inner, const Rect& outerUv, const Rect& innerUv, const Rect& shown);
    // The sector from the top through that share of a turn: clockwise, or anticlockwise when negative.
    void AddSector(const Rect& rect, const Rect& uv, float turns);

private:
    DrawList& mList;
    QuadStyle mStyle;
    Mat4 mTransform;
    float mAlpha;
    float mPixelsPerUnit;
    Color32 mColor{255, 255, 255, 255};
};

}  // namespace lark
