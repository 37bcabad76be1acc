/*
 * Passes an item's state on to whatever it is linked with: the icon that shows it, the suits it
 * belongs to and the skins it has variants for. The worn flags lie in the suits, so
 * LinkedSuitsDressed has to write them before CompletesSuit gives a current answer.
 */
#include "dress/catalogue/ZimoDressItemData.h"

#include "dress/catalogue/ZimoDressSuitData.h"

namespace lark {

void ZimoDressIconCategoryItemData::MarkSelected(bool selected) const {
    if (linkedUiIconItem) linkedUiIconItem->SetSelected(selected);
}

std::string ZimoDressIconCategoryItemData::ToString() const {
    return "[DressCategoryIconItemData]: itemInfo: " + itemInfo->ToString();
}

bool ZimoDressStyleCategoryItemData::ContainSkin(const std::string& pSkinName) const {
    if (!linkedModelItemInfo) return false;
    for (const auto& material : linkedModelItemInfo->materialInfos) {
        if (!material.skinNames) return false;
        if (std::ranges::count(*material.skinNames, pSkinName)) return true;
    }
    return false;
}

void ZimoDressStyleCategoryItemData::LinkedSuitsDressed(bool pIsDressed) {
    for (ZimoDressSuitData* suit : linkedSuitDatas) suit->ItemDressed(this, pIsDressed);
}

bool ZimoDressStyleCategoryItemData::CompletesSuit() const {
    // False for an item that belongs to no suit.
    return std::ranges::any_of(linkedSuitDatas, &ZimoDressSuitData::AllItemIsDressed);
}

void ZimoDressSkinCategoryItemData::UseByStyleItem(const std::string& pStyleItemName,
                                                   ZimoDressStyleCategoryItemData* pStyleItemData) {
    // An entry that exists under this name stays as it is.
    if (pStyleItemData->ContainSkin(Name())) usedByStyleItems.try_emplace(pStyleItemName, pStyleItemData);
}

}  // namespace lark
