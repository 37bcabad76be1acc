// The link between an icon widget and the item that it shows, with the use of the item's atlas that goes with it.
// The widget owns it, and unbinds it before it goes.
#pragma once

#include "dress/catalogue/ZimoDressItemData.h"

namespace lark {

class SpriteWidget;

class DressIconBinding {
public:
    ZimoDressIconCategoryItemData* Item() const { return mItemData; }
    // None unbinds.
    void Bind(ZimoDressIconCategoryItemData* item, const Handle<IZimoUIDressIconWidget>& widget,
              const Handle<SpriteWidget>& sprite);

private:
    ZimoDressIconCategoryItemData* mItemData = nullptr;
    bool mUsesAtlas = false;
};

}  // namespace lark
