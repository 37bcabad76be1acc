/*
 * Sieves a category's packs and items against the slots taken in earlier steps, keeps what is left
 * as the step's offer, and works out the slots that the step leaves taken.
 */
#include "dress/widgets/GameDressUICategoryStepData.h"

#include "dress/controller/ZimoDressController.h"

namespace lark {

void GameDressUICategoryStepData::AddAvailableIconItemDatas(ZimoUIDressCategoryData* category, DressIconItems items) {
    // A category without items gets no entry, so HasAvailableIconItemData means that there is
    // something to pick. Offering a category again replaces its list.
    if (category && !items.empty()) AvailableIconItemDatas[category] = std::move(items);
}

void GameDressUICategoryStepData::Offer(ZimoUIDressCategoryData& category) {
    DressIconItems items;
    for (const auto* pack : category.CategoryItemPackDatas()) {
        // A pack that clashes is passed over whole, whatever its single items would allow.
        if (!IsCompatibleWithCategoryData(*pack)) continue;
        for (const auto& [name, item] : pack->ItemDatas()) {
            if (item->itemInfo->HasIcon() && IsCompatibleWithIconItemData(*item)) items.push_back(item.get());
        }
    }
    AddAvailableIconItemDatas(&category, std::move(items));
}

std::vector<ZimoUIDressCategoryData*> GameDressUICategoryStepData::AvailableUICategoryDatas() const {
    std::vector<ZimoUIDressCategoryData*> categories;
    for (const auto& [category, items] : AvailableIconItemDatas) categories.push_back(category);
    return categories;
}

DressIconItems GameDressUICategoryStepData::GetAvailableIconItemDatas(ZimoUIDressCategoryData* category) const {
    return AvailableIconItemDatas.contains(category) ? AvailableIconItemDatas.at(category) : DressIconItems();
}

ZimoDressSlotItemInfo GameDressUICategoryStepData::DressedSlotInfo() const {
    if (!HasAvailableIconItemData()) return LastStepDressedSlotInfo;
    ZimoDressSlotItemInfo slots;
    // The inherited slots are not merged in: the result holds just what is dressed from this
    // step's categories.
    for (const auto& [category, items] : AvailableIconItemDatas) {
        const auto taken = ZimoDressController::SharedController()->CollectDressedUICategorySlotInfo(category);
        slots.AddSlotItemInfo(&taken);
    }
    return slots;
}

}  // namespace lark
