// What one step of a scene offers: its UI categories, each with the items that go with the earlier steps' choices.
// The scene's DressCategorySteps own it.
#pragma once

#include "dress/catalogue/ZimoUIDressCategoryData.h"

namespace lark {

class GameDressUICategoryStepData {
public:
    ZimoDressSlotItemInfo LastStepDressedSlotInfo;
    OrderedMap<ZimoUIDressCategoryData*, DressIconItems> AvailableIconItemDatas;

    void AddDressedSlotInfo(const ZimoDressSlotItemInfo& slots) { LastStepDressedSlotInfo.AddSlotItemInfo(&slots); }
    bool IsCompatibleWithCategoryData(const ZimoDressCategoryItemPackData& category) const {
        return LastStepDressedSlotInfo.IsCompatible(category.LinkedSlotItemInfo());
    }
    bool IsCompatibleWithIconItemData(const ZimoDressIconCategoryItemData& item) const {
        return LastStepDressedSlotInfo.IsCompatible(item.linkedSlotItemInfo);
    }

    // An empty list is ignored.
    void AddAvailableIconItemDatas(ZimoUIDressCategoryData* category, DressIconItems items);
    // Those of its items that have an icon and are compatible.
    void Offer(ZimoUIDressCategoryData& category);
    bool HasAvailableIconItemData() const { return !AvailableIconItemDatas.empty(); }
    std::vector<ZimoUIDressCategoryData*> AvailableUICategoryDatas() const;
    DressIconItems GetAvailableIconItemDatas(ZimoUIDressCategoryData* category) const;

    // The slots of what was chosen in this step; of a step that offers nothing, those that it inherited.
    ZimoDressSlotItemInfo DressedSlotInfo() const;
};

}  // namespace lark
