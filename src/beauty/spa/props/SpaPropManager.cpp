/*
 * Loads the treatments from an XML asset into one list and finds them in it by name.
 */
#include "beauty/spa/props/SpaPropManager.h"

#include <pugixml.hpp>

#include "beauty/spa/props/SpaPropModelKit.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/system/Log.h"

namespace lark {

void SpaPropManager::LoadSpaRootPropInfoDataFromXmlFile(const std::string& path) {
    const auto asset = Load<TextAsset>(path);
    if (!asset) return;
    pugi::xml_document document;
    if (const auto parsed = document.load_string(asset->text.c_str()); !parsed)
        return Log::Error("SpaPropManager: {}: {}", path, parsed.description());
    const pugi::xml_node root = document.child("categorys");
    if (!root) return Log::Error("SpaPropManager: {} has no categorys", path);
    SpaPropModelKit::LoadSpaCategoryPropInfoDataFromXmlFile(mCategories, root);
}

SpaCategoryPropModel* SpaPropManager::Category(std::string_view name) {
    const auto found = std::ranges::find(mCategories, name, &SpaCategoryPropModel::category);
    // A std::list does not move its elements, so the pointer stays good when a later load appends
    // to the list.
    return found == mCategories.end() ? nullptr : &*found;
}

int SpaPropManager::CategoryItemNum(std::string_view name) {
    const SpaCategoryPropModel* category = Category(name);
    // An unknown name and a treatment without tools both give 0.
    return category ? int(category->Items.size()) : 0;
}

}  // namespace lark
