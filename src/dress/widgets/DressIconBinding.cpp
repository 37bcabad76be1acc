/*
 * Moves a widget's link from one item to the next; the old item's atlas use and back link go
 * before the new item gets its own.
 */
#include "dress/widgets/DressIconBinding.h"

#include "dress/packs/ZimoDressPackBundleRefData.h"
#include "engine/ui/SpriteWidget.h"

namespace lark {

void DressIconBinding::Bind(ZimoDressIconCategoryItemData* item, const Handle<IZimoUIDressIconWidget>& widget,
                            const Handle<SpriteWidget>& sprite) {
    if (auto* old = std::exchange(mItemData, item)) {
        // Given back only if UseUiAtlas had yielded an atlas, so the two calls stay paired.
        if (std::exchange(mUsesAtlas, false)) old->linkedIconPackBundleData->UnuseUiAtlas(old->itemInfo->iconInUiAtlas);
        // Another widget may show the item by now, and its link must stay.
        if (old->linkedUiIconItem == widget) old->linkedUiIconItem = nullptr;
        if (sprite) {
            sprite->atlas = nullptr;
            sprite->spriteName.clear();
        }
    }
    if (!item) return;

    item->linkedUiIconItem = widget;
    if (!sprite) return;
    if (item->linkedIconPackBundleData) {
        sprite->atlas = item->linkedIconPackBundleData->UseUiAtlas(item->itemInfo->iconInUiAtlas);
        mUsesAtlas = sprite->atlas != nullptr;
    }
    sprite->spriteName = item->itemInfo->icon;
    sprite->MakePixelPerfect();
}

}  // namespace lark
