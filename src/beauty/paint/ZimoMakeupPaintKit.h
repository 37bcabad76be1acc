// Paints in layers on its own copy of a material's texture. A scene owns it; the paint stays when it is gone.
#pragma once

#include <functional>
#include <map>

#include "beauty/paint/ZimoMakeupBrush.h"
#include "beauty/paint/ZimoMakeupCanvasLayer.h"
#include "beauty/paint/ZimoMakeupPattern.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace lark {

class ZimoMakeupPaintKit {
public:
    using PixelOperation = std::function<void(int targetIndex, int maskIndex, int brushIndex, int patternIndex)>;
    using Step = std::function<void()>;

    // Works on the object's own material; an empty property is "_MainTex". A kit that finds no texture never paints.
    explicit ZimoMakeupPaintKit(const Handle<SceneObject>& target, const std::string& property = {});
    ZimoMakeupPaintKit(const ZimoMakeupPaintKit&) = delete;
    // Starts afresh, with the material's present texture as the origin.
    void Init(MaterialRef material, const std::string& property = {});

    Handle<SceneObject> Target() const { return mTarget; }
    const TextureRef& TargetTexture() const { return mTexture; }

    const std::shared_ptr<ZimoMakeupBrush>& CurrentBrush() const { return mBrush; }
    void SetCurrentBrush(std::shared_ptr<ZimoMakeupBrush> brush) { mBrush = std::move(brush); }
    const std::shared_ptr<ZimoMakeupPattern>& CurrentPattern() const { return mPattern; }
    void SetCurrentPattern(std::shared_ptr<ZimoMakeupPattern> pattern) { mPattern = std::move(pattern); }
    // It spans the whole texture, and any alpha but 0 admits a texel fully.
    const std::shared_ptr<ZimoMakeupMask>& CurrentPaintMask() const { return mMask; }
    void SetCurrentPaintMask(std::shared_ptr<ZimoMakeupMask> mask) { mMask = std::move(mask); }
    ZimoMakeupCanvasLayer* CurrentCanvasLayer() const { return mLayer; }
    // Makes the layer if it is new.
    void SetCurrentCanvasLayer(int id);
    // The layer, and a new brush, paint mask and pattern from these textures.
    void Equip(int layerId, const TextureRef& brush, const TextureRef& paintMask, const TextureRef& pattern,
               ZimoMakeupPattern::FillMode fillMode);
    bool IsEraseMode() const { return mIsEraseMode; }
    void SetIsEraseMode(bool erase) { mIsEraseMode = erase; }
    bool CanPaint() const { return mTexture && mBrush && mPattern && mMask && mLayer; }

    // One point of a stroke, bridged from the last unless that is a quarter of the texture away. It shows at once.
    void Paint(Vec2 uv);
    void PaintEnd() { mIsPainting = false; }
    void ResetCurrentLayer();
    void Reset();

    // The same steps one by one, for strokes that do something else with their texels.
    void PaintProcess(Vec2 uv, const PixelOperation& operation, const Step& before = {}, const Step& after = {});
    void PaintTap(Vec2 cornerTexels, const PixelOperation& operation);
    void PaintPixel(int targetIndex, int maskIndex, int brushIndex, int patternIndex);
    void ErasePixel(int targetIndex, int maskIndex, int brushIndex, int patternIndex);
    void UpdateTargetPixel(int targetIndex);
    // Shows what has changed.
    void PaintPost();

private:
    class Canvas;

    void Stroke(Vec2 uv, const std::function<void(Vec2 corner)>& stamp, const Step& before, const Step& after);
    // PaintTap with PaintPixel or ErasePixel, many times faster.
    void Stamp(Vec2 corner);
    void ApplyToPixel(bool erase, int targetIndex, int maskIndex, int brushIndex, int patternIndex);
    void Recomposite(int firstIndex, int count);
    void MarkChanged(int firstIndex, int lastIndex);

    Handle<SceneObject> mTarget;
    MaterialRef mMaterial;
    TextureRef mTexture;  // holds the composite
    // The picture before any paint, which nothing writes: its pixels are the kit's origin, with no copy of their own.
    TextureRef mOrigin;
    const Pixels& OriginPixels() const;
    std::map<int, ZimoMakeupCanvasLayer, std::greater<>> mLayers;
    std::vector<const Color32*> mStack;  // the layers' pixels from the top down
    std::optional<Rect> mChanged;        // texels, since the last PaintPost
    bool mIsPainting = false;
    Vec2 mLastPosition{0};

    std::shared_ptr<ZimoMakeupBrush> mBrush;
    std::shared_ptr<ZimoMakeupPattern> mPattern;
    std::shared_ptr<ZimoMakeupMask> mMask;
    ZimoMakeupCanvasLayer* mLayer = nullptr;
    bool mIsEraseMode = false;
};

}  // namespace lark
