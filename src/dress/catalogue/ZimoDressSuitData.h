// A set of items that belong together, and which of them are worn. Whoever makes one keeps it alive for as long as its
// members are in use, since they point back to it.
#pragma once

#include "dress/catalogue/ZimoDressItemData.h"

namespace lark {

class ZimoDressSuitData {
public:
    explicit ZimoDressSuitData(std::string pSuitName) : name(std::move(pSuitName)) {}

    std::string name;
    OrderedMap<ZimoDressStyleCategoryItemData*, bool> containStyleItems;

    void AddItem(ZimoDressStyleCategoryItemData* pItemData);
    void ItemDressed(ZimoDressStyleCategoryItemData* pItemData, bool pIsDressed);
    bool AllItemIsDressed() const;
    std::string ToString() const;
};

}  // namespace lark
