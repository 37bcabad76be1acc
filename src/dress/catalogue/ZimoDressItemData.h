// The catalogue's items, linked to their packs, slots and models. Their category owns them, for as long as the world
// lives, so everyone else holds plain pointers.
#pragma once

#include "dress/catalogue/ZimoDressWidgetInterfaces.h"
#include "dress/packs/ZimoDressItemInfos.h"
#include "engine/scene/Handle.h"
#include "engine/system/OrderedMap.h"

namespace lark {

class ZimoDressIconPackBundleRefData;
class ZimoDressModelPackBundleRefData;
class ZimoDressSuitData;

class ZimoDressIconCategoryItemData {
public:
    virtual ~ZimoDressIconCategoryItemData() = default;

    const ZimoDressIconItemInfo* itemInfo = nullptr;
    ZimoDressIconPackBundleRefData* linkedIconPackBundleData = nullptr;
    Handle<IZimoUIDressIconWidget> linkedUiIconItem;  // the widget sets and clears it
    const ZimoDressSlotItemInfo* linkedSlotItemInfo = nullptr;

    const std::string& Name() const { return itemInfo->name; }
    // On the icon that shows the item now, if one does.
    void MarkSelected(bool selected) const;
    std::string ToString() const;
};

// A garment, an accessory, or a make-up or spa product.
class ZimoDressStyleCategoryItemData : public ZimoDressIconCategoryItemData {
public:
    ZimoDressModelPackBundleRefData* linkedModelPackBundleData = nullptr;
    const ZimoDressModelItemInfo* linkedModelItemInfo = nullptr;
    const ZimoDressModelAssetInfo* linkedAssetItemInfo = nullptr;
    std::vector<ZimoDressSuitData*> linkedSuitDatas;

    const ZimoDressStyleItemInfo& StyleItemInfo() const {
        return static_cast<const ZimoDressStyleItemInfo&>(*itemInfo);
    }
    const std::string& Category() const { return StyleItemInfo().category; }
    // An item that is not can never be put on.
    bool IsLinkedToModel() const { return linkedModelPackBundleData && linkedModelItemInfo && linkedAssetItemInfo; }
    // It has no mesh, but adds to the material of a main item.
    bool IsAdditional() const { return linkedAssetItemInfo && linkedAssetItemInfo->isAdditional; }

    bool ContainSkin(const std::string& pSkinName) const;
    void LinkedSuitsDressed(bool pIsDressed);
    bool CompletesSuit() const;
};

// By item name.
using DressStyleItems = OrderedMap<std::string, ZimoDressStyleCategoryItemData*>;
using DressIconItems = std::vector<ZimoDressIconCategoryItemData*>;

class ZimoDressSkinCategoryItemData : public ZimoDressIconCategoryItemData {
public:
    DressStyleItems usedByStyleItems;  // the worn items that show a variant for this skin

    const ZimoDressSkinItemInfo& SkinItemInfo() const { return static_cast<const ZimoDressSkinItemInfo&>(*itemInfo); }

    void UseByStyleItem(const std::string& pStyleItemName, ZimoDressStyleCategoryItemData* pStyleItemData);
    void UnuseByStyleItem(const std::string& pStyleItemName) { usedByStyleItems.erase(pStyleItemName); }
    bool IsUsedByStyleItem(const std::string& pStyleItemName) const {
        return usedByStyleItems.contains(pStyleItemName);
    }
};

// None when the item is none or a skin.
inline ZimoDressStyleCategoryItemData* AsStyleItem(ZimoDressIconCategoryItemData* item) {
    return dynamic_cast<ZimoDressStyleCategoryItemData*>(item);
}

}  // namespace lark
