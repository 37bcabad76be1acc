/*
 * Makes a tool's brush, mask and pattern when it first goes on a paint kit, and lets go of them
 * when it leaves.
 */
#include "beauty/spa/props/SpaItemPropModel.h"

#include <utility>

#include "engine/assets/Resources.h"

namespace lark {

void SpaItemPropModel::InitPaintKitDates() {
    // The brush stands for all three, so a later change of paintMask or mFillMode has no effect
    // while it is held.
    if (mBrush) return;
    const TextureRef texture = paintMask.empty() ? nullptr : Load<Texture>(paintMask);
    mBrush = std::make_shared<ZimoMakeupBrush>(Load<Texture>("brush/brush"));
    mMask = std::make_shared<ZimoMakeupMask>(texture);
    mPattern = std::make_shared<ZimoMakeupPattern>(texture, mFillMode);
}

void SpaItemPropModel::InitPaintKit(ZimoMakeupPaintKit* kit) {
    if (!kit) return;
    InitPaintKitDates();
    mBrush->SetSize(brushSize * float(mBrush->MaskWidth()));
    kit->SetCurrentCanvasLayer(layer);
    kit->SetCurrentBrush(mBrush);
    kit->SetCurrentPaintMask(mMask);
    kit->SetCurrentPattern(mPattern);
    kit->SetIsEraseMode(eraseMode);
    PaintKit = kit;
}

void SpaItemPropModel::DestoryPaintKit() {
    // Clears the kit first, so a second call does nothing.
    if (!std::exchange(PaintKit, nullptr)) return;
    mBrush.reset();
    mMask.reset();
    mPattern.reset();
    Shared<Resources>().Purge();
}

}  // namespace lark
