/*
 * Keeps one worn flag for each member of a suit, which the members set through their links back to
 * it.
 */
#include "dress/catalogue/ZimoDressSuitData.h"

#include <fmt/core.h>

namespace lark {

void ZimoDressSuitData::AddItem(ZimoDressStyleCategoryItemData* pItemData) {
    // Adding a member again changes neither its flag nor its links.
    if (containStyleItems.try_emplace(pItemData, false).second) pItemData->linkedSuitDatas.push_back(this);
}

void ZimoDressSuitData::ItemDressed(ZimoDressStyleCategoryItemData* pItemData, bool pIsDressed) {
    // Without this check operator[] would make a stranger a member.
    if (containStyleItems.contains(pItemData)) containStyleItems[pItemData] = pIsDressed;
}

bool ZimoDressSuitData::AllItemIsDressed() const {
    // True for a suit without members too.
    return std::ranges::all_of(containStyleItems, [](const auto& member) { return member.second; });
}

std::string ZimoDressSuitData::ToString() const {
    std::string text = fmt::format("[DressSuitData]: {}\n", name);
    for (const auto& [item, dressed] : containStyleItems)
        text += fmt::format("[{}, {}], ", item->StyleItemInfo().modelItem, dressed ? "True" : "False");
    return text;
}

}  // namespace lark
