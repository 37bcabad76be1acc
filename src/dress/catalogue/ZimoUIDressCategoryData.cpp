/*
 * Turns a panel button's categories into item packs, and those into one flat list of items. Items
 * goes through the virtual CategoryItemPackDatas, which asks the shared asset manager, so the
 * manager must know the categories before anything is found. The lists hold plain pointers to what
 * the packs own.
 */
#include "dress/catalogue/ZimoUIDressCategoryData.h"

#include "core/widgets/ZimoUIWidgetData.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "engine/system/Log.h"

namespace lark {

bool ZimoUIDressCategoryData::ShouldShowInPanel() const { return mUIItemData && mUIItemData->HasContent(); }

DressIconItems ZimoUIDressCategoryData::Items() const {
    DressIconItems items;
    for (const auto* pack : CategoryItemPackDatas()) {
        // A category that is named twice gives its items twice.
        for (const auto& [name, item] : pack->ItemDatas()) items.push_back(item.get());
    }
    return items;
}

std::string ZimoUIDressCategoryData::ToString() const {
    // Null without widget data or for another kind of widget; the sprite is then printed empty.
    const auto* button = dynamic_cast<const ZimoUIFrameSpriteButtonData*>(mUIItemData.get());
    std::string text =
        fmt::format("{}.{}: ui item data: {{{}}}\n", kDressNamespace, TypeName(), button ? button->sprite : "");
    if (mCategories.empty()) return text;

    text += "categories: {";
    for (const auto& category : mCategories) text += category + ", ";
    return text + "}\n";
}

ZimoUIDressCategoryData::Packs ZimoUIDressStyleCategoryData::CategoryItemPackDatas() const {
    Packs packs;
    for (const auto& name : Categories()) {
        if (const auto* pack = ZimoDressAssetManager::SharedManager().StyleCategoryData(name)) {
            // A name that is not found leaves no gap, so positions here need not match those in
            // Categories().
            packs.push_back(pack);
        } else {
            Log::Warning("{}.{}->CategoryItemPackDatas: can NOT found style category [{}]!", kDressNamespace,
                         TypeName(), name);
        }
    }
    return packs;
}

ZimoUIDressCategoryData::Packs ZimoUIDressSkinCategoryData::CategoryItemPackDatas() const {
    if (const auto* skins = ZimoDressAssetManager::SharedManager().SkinCategoryData()) return {skins};
    Log::Warning("{}.{}->CategoryItemPackDatas: can NOT found skin category!", kDressNamespace, TypeName());
    return {};
}

}  // namespace lark
