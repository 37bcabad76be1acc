/*
 * Turns stroke points in uv into stamps, blends them into the current layer and rebuilds the
 * covered texels of the shown texture from the origin and the stack of layers. Stroke spaces the
 * stamps, StampGrid lines up the indices, and Canvas blends up to four texels at a time. Changed
 * texels gather in mChanged until PaintPost hands that block to the texture. A successful Init
 * drops the layers, brush, pattern and mask, so they have to be set again before painting.
 */
#include "beauty/paint/ZimoMakeupPaintKit.h"

#include "beauty/paint/StampGrid.h"
#include "beauty/paint/TexelQuad.h"
#include "engine/math/Rects.h"
#include "engine/render/Renderer.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

constexpr const char* kTypeName = "ZimoCommon.MakeupSalon.ZimoMakeupPaintKit";

}  // namespace

// The kit's arrays as plain pointers, which the compiler can keep in registers while texels are written.
class ZimoMakeupPaintKit::Canvas {
public:
    // Holds raw addresses, so it must not outlive the call that builds it: Init or a new layer
    // would leave them stale. It needs mTexture, while mLayer may be null if just Compose is
    // called.
    explicit Canvas(ZimoMakeupPaintKit& kit)
        : mTarget(kit.mTexture->EditPixels().pixels.data()),
          mOrigin(kit.OriginPixels().data()),
          mLayer(kit.mLayer ? kit.mLayer->LayerPixels().data() : nullptr),
          mStack(kit.mStack),
          mTint(quad::Spread(kit.mBrush ? kit.mBrush->MixColor() : ZimoMakeupBrush::kNeutral)) {}

    // Texels whose brush alpha is 0 stay as they are.
    [[gnu::always_inline]] void Apply(bool erase, int index, int count, TexelQuad brush, TexelQuad pattern) const {
        const TexelQuad old = quad::Load(mLayer + index, count);
        const TexelQuad fresh = erase ? quad::Erased(old, brush) : quad::Painted(old, brush, pattern, mTint);
        // The comparison answers for each texel. Painted replaces the colour even for a brush of
        // 0, so without this choice the empty parts of a stamp would recolour the layer.
        quad::Store(brush == 0 ? old : fresh, mLayer + index, count);
        Compose(index, count);
    }

    // Starts again from the origin, so repainting doesn't pile up in the target. With alphas 200
    // and 100 from the top, the first layer takes 200 of 255 shares, the second min(100, 55) = 55,
    // and the origin 0.
    [[gnu::always_inline]] void Compose(int index, int count) const {
        quad::Composite composite;
        for (const Color32* layer : mStack) composite.AddBeneath(quad::Load(layer + index, count));
        quad::Store(composite.Over(quad::Load(mOrigin + index, count)), mTarget + index, count);
    }

private:
    Color32* mTarget;
    const Color32* mOrigin;
    Color32* mLayer;
    std::span<const Color32* const> mStack;
    TexelQuad mTint;
};

ZimoMakeupPaintKit::ZimoMakeupPaintKit(const Handle<SceneObject>& target, const std::string& property) {
    const Handle<Renderer> renderer = target ? target->Get<Renderer>() : nullptr;
    if (!renderer || !renderer->SharedMaterial()) {
        Log::Warning("{}->Constructor: target material not found in object !", kTypeName);
        return;
    }
    mTarget = target;
    Init(renderer->OwnMaterial(), property);
}

void ZimoMakeupPaintKit::Init(MaterialRef material, const std::string& property) {
    const std::string name = property.empty() ? "_MainTex" : property;
    mMaterial = std::move(material);
    // Cleared before the checks, so that a failed Init leaves CanPaint false instead of painting
    // on the former texture.
    mTexture = nullptr;
    mOrigin = nullptr;
    if (!mMaterial || !mMaterial->HasProperty(name))
        return Log::Warning("{}->InitTarget: target material or property not found !", kTypeName);
    const TextureRef source = mMaterial->GetTexture(name);
    if (!source || source->Pixels().Empty())
        return Log::Warning("{}->InitTarget: target texture not found !", kTypeName);

    // Copying a face's pixels costs a frame several milliseconds; behind the curtain a worker does it meanwhile.
    mTexture = Texture::CopiedByWorker(source);
    mMaterial->SetTexture(name, mTexture);
    mOrigin = source;
    mLayers.clear();
    mStack.clear();
    mChanged.reset();
    mBrush = nullptr;
    mPattern = nullptr;
    mMask = nullptr;
    mLayer = nullptr;
    mIsEraseMode = false;
}

const Pixels& ZimoMakeupPaintKit::OriginPixels() const {
    static const Pixels kNone;
    return mOrigin ? mOrigin->Pixels().pixels : kNone;
}

void ZimoMakeupPaintKit::SetCurrentCanvasLayer(int id) {
    // A known id keeps its paint, and std::map nodes stay put, so adding layers leaves older
    // pointers valid. The stack is rebuilt because a new id can fall between others: 5 added to 9
    // and 2 gives 9, 5, 2.
    mLayer = &mLayers.try_emplace(id, id, OriginPixels().size()).first->second;
    mStack.clear();
    for (const auto& [layerId, layer] : mLayers) mStack.push_back(layer.LayerPixels().data());
}

void ZimoMakeupPaintKit::Equip(int layerId, const TextureRef& brush, const TextureRef& paintMask,
                               const TextureRef& pattern, ZimoMakeupPattern::FillMode fillMode) {
    SetCurrentCanvasLayer(layerId);
    mBrush = std::make_shared<ZimoMakeupBrush>(brush);
    mMask = std::make_shared<ZimoMakeupMask>(paintMask);
    mPattern = std::make_shared<ZimoMakeupPattern>(pattern, fillMode);
}

void ZimoMakeupPaintKit::Paint(Vec2 uv) {
    const auto stamp = [this](Vec2 corner) { Stamp(corner); };
    Stroke(uv, stamp, {}, [this] { PaintPost(); });
}

void ZimoMakeupPaintKit::PaintProcess(Vec2 uv, const PixelOperation& operation, const Step& before, const Step& after) {
    // Doesn't call PaintPost: paint that the operation lays with PaintPixel shows once the caller
    // does, for instance in the after step.
    const auto stamp = [&](Vec2 corner) { PaintTap(corner, operation); };
    Stroke(uv, stamp, before, after);
}

void ZimoMakeupPaintKit::Stroke(Vec2 uv, const std::function<void(Vec2)>& stamp, const Step& before,
                                const Step& after) {
    // Ending the stroke keeps the next paintable point from being bridged to a place left before
    // the interruption.
    if (!CanPaint()) return PaintEnd();
    const Vec2 position = uv * Vec2(mTexture->Width(), mTexture->Height());
    // A first point becomes its own predecessor: distance 0 gives 0 steps, and just the final
    // stamp is laid.
    if (!std::exchange(mIsPainting, true)) mLastPosition = position;
    if (before) before();

    const float half = mBrush->Size() * .5f, distance = glm::distance(mLastPosition, position);
    // A longer jump is a seam between distant parts of the texture.
    if (distance < float(std::min(mTexture->Width(), mTexture->Height()) / 4)) {
        // A brush of 40 has a spacing of 5, so a distance of 12 takes 3 steps of 4 texels. The
        // loop lays two, and the third is placed from the position itself, free of the rounding in
        // the running corner.
        const int steps = int(std::ceil(distance / mBrush->PointMaxSpacing()));
        Vec2 corner = mLastPosition - half;
        for (int i = 1; i < steps; ++i) stamp(corner += (position - mLastPosition) / float(steps));
    }
    stamp(position - half);
    if (after) after();
    mLastPosition = position;
}

void ZimoMakeupPaintKit::PaintTap(Vec2 cornerTexels, const PixelOperation& operation) {
    if (!CanPaint()) return;
    const StampGrid grid(cornerTexels, mTexture->Pixels(), *mMask, *mBrush, *mPattern);
    for (const StampGrid::Line& row : grid.rows) {
        for (const StampGrid::Line& at : grid.columns)
            operation(row.target + at.target, row.mask + at.mask, row.brush + at.brush, row.pattern + at.pattern);
    }
}

void ZimoMakeupPaintKit::Stamp(Vec2 corner) {
    const StampGrid grid(corner, mTexture->Pixels(), *mMask, *mBrush, *mPattern);
    if (grid.rows.empty()) return;
    const Canvas canvas(*this);
    const std::span columns(grid.columns);
    const int width = int(columns.size());
    const bool erase = mIsEraseMode;
    for (const StampGrid::Line& row : grid.rows) {
        const uint8_t* mask = mMask->MaskAlphas().data() + row.mask;
        const uint8_t* brush = mBrush->MaskAlphas().data() + row.brush;
        const Color32* pattern = mPattern->PatternPixels().data() + row.pattern;
        // Load and Store handle neighbouring texels, so target columns must run without gaps; the
        // other columns may repeat or skip and are gathered one by one.
        const auto stampQuad = [&](int first, int count) __attribute__((always_inline)) {
            TexelQuad admitted{}, alphas{}, colors{};
            for (int i = 0; i < count; ++i) {
                const StampGrid::Line& column = columns[first + i];
                admitted[i] = mask[column.mask];
                alphas[i] = brush[column.brush];
                colors[i] = std::bit_cast<uint32_t>(pattern[column.pattern]);
            }
            // A mask of 0 turns the brush alpha to 0, which makes Apply keep the texel.
            canvas.Apply(erase, row.target + columns[first].target, count, admitted == 0 ? admitted : alphas, colors);
        };
        int first = 0;
        for (; first + kQuad <= width; first += kQuad) stampQuad(first, kQuad);
        if (first < width) stampQuad(first, width - first);
    }
    MarkChanged(grid.rows.front().target + columns.front().target, grid.rows.back().target + columns.back().target);
}

void ZimoMakeupPaintKit::PaintPixel(int targetIndex, int maskIndex, int brushIndex, int patternIndex) {
    ApplyToPixel(false, targetIndex, maskIndex, brushIndex, patternIndex);
}

void ZimoMakeupPaintKit::ErasePixel(int targetIndex, int maskIndex, int brushIndex, int patternIndex) {
    ApplyToPixel(true, targetIndex, maskIndex, brushIndex, patternIndex);
}

void ZimoMakeupPaintKit::ApplyToPixel(bool erase, int targetIndex, int maskIndex, int brushIndex, int patternIndex) {
    // The cast makes a negative target index huge, so one test covers both ends. The other indices
    // go through at, which throws when they lie outside.
    if (!CanPaint() || size_t(targetIndex) >= OriginPixels().size() || mMask->MaskAlphas().at(maskIndex) == 0) return;
    const TexelQuad brush{mBrush->MaskAlphas().at(brushIndex)};
    Canvas(*this).Apply(erase, targetIndex, 1, brush, quad::Spread(mPattern->PatternPixels().at(patternIndex)));
    MarkChanged(targetIndex, targetIndex);
}

void ZimoMakeupPaintKit::UpdateTargetPixel(int targetIndex) {
    if (size_t(targetIndex) < OriginPixels().size()) Recomposite(targetIndex, 1);
}

void ZimoMakeupPaintKit::Recomposite(int firstIndex, int count) {
    const Canvas canvas(*this);
    for (int done = 0; done < count; done += kQuad) canvas.Compose(firstIndex + done, std::min(kQuad, count - done));
    MarkChanged(firstIndex, firstIndex + count - 1);
}

// The two are opposite corners of a block.
void ZimoMakeupPaintKit::MarkChanged(int firstIndex, int lastIndex) {
    const auto texelOf = [width = mTexture->Width()](int index) { return Vec2(index % width, index / width); };
    // The added 1 makes the last texel's far side the edge. In a texture 1024 wide, index 2051
    // alone is texel (3, 2) and gives a block of 1 by 1, not an empty one.
    const Rect block = RectBetween(texelOf(firstIndex), texelOf(lastIndex) + 1.f);
    mChanged = Union(mChanged.value_or(block), block);
}

void ZimoMakeupPaintKit::PaintPost() {
    const std::optional<Rect> block = std::exchange(mChanged, {});
    if (mTexture && block) mTexture->Apply(int(block->x), int(block->y), int(block->width), int(block->height));
}

void ZimoMakeupPaintKit::ResetCurrentLayer() {
    if (!mTexture || !mLayer) return;
    mLayer->Reset();
    Recomposite(0, int(OriginPixels().size()));
    PaintPost();
}

void ZimoMakeupPaintKit::Reset() {
    if (!mTexture) return;
    for (auto& [id, layer] : mLayers) layer.Reset();
    // With the layers clear, Compose would yield the origin, alpha included, so a plain copy gives
    // the same texels.
    mTexture->EditPixels().pixels = OriginPixels();
    mTexture->Apply();
}

}  // namespace lark
