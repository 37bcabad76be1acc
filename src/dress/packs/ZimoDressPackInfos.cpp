/*
 * Turns pack infos into readable text and gathers from a model pack the names of what its items
 * need. Each ItemInfosToString joins headed lists built by ListText, and the style and skin packs
 * put the icon pack's text before their own. The GetAllNeeded methods walk the items or assets
 * afresh on each call and store no result.
 */
#include "dress/packs/ZimoDressPackInfos.h"

#include "engine/system/Log.h"

namespace lark {
namespace {

const std::string kItemsHeading = "items: ---------------------\n";

// A separator line, then one line per element; an empty list gives the separator alone.
template <class T>
std::string ListText(const std::vector<T>& list) {
    std::string text = "---- ---- ---- ----\n";
    for (const T& element : list) {
        // Decided at compile time, because std::string has no ToString and the other branch would
        // not compile for it.
        if constexpr (std::is_same_v<T, std::string>) {
            text += element + "\n";
        } else {
            text += element.ToString() + "\n";
        }
    }
    return text;
}

std::string EntriesText(const char* heading, const std::string& baseUrl, const ZimoDressGlobalInfo::Entries& entries) {
    return fmt::format("{}\nbase url: {}\n{}", heading, baseUrl, ListText(entries));
}

// Searches the whole list, so names stay in the order in which they were first met.
void AddOnce(DressNames& names, const std::string& name) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
}

}  // namespace

std::string ZimoDressPackInfoBase::PackInfoToString() const {
    return fmt::format("[{}.{}]: {}", kDressNamespace, TypeName(), name.empty() ? "" : "name-[" + name + "]");
}

std::string ZimoDressGlobalInfo::ItemInfosToString() const {
    return EntriesText("style pack infos ----------------", stylePackBaseUrl, stylePackInfos) +
           EntriesText("model pack infos ------------------", modelPackBaseUrl, modelPackInfos) +
           EntriesText("skin pack infos ------------------", skinPackBaseUrl, skinPackInfos) +
           EntriesText("slot pack infos ------------------", slotPackBaseUrl, slotPackInfos) +
           EntriesText("bg infos ------------------", bgBaseUrl, bgInfos) + "category infos ------------------\n" +
           ListText(categoryInfos);
}

std::string ZimoDressIconPackInfo::ItemInfosToString() const {
    // An absent list prints just like an empty one.
    return "icon atlases ----------------\n" + ListText(iconAtlases.value_or(DressNames())) + "\n";
}

std::string ZimoDressStylePackInfo::ItemInfosToString() const {
    return ZimoDressIconPackInfo::ItemInfosToString() + kItemsHeading + ListText(items) +
           "prio bgs: ---------------------\n" + ListText(prioBgs) + "model packs: ---------------------\n" +
           ListText(modelPacks);
}

std::string ZimoDressSkinPackInfo::ItemInfosToString() const {
    return ZimoDressIconPackInfo::ItemInfosToString() + kItemsHeading + ListText(items);
}

std::string ZimoDressSlotPackInfo::ItemInfosToString() const { return kItemsHeading + ListText(items); }

std::string ZimoDressModelPackInfo::ItemInfosToString() const {
    return kItemsHeading + ListText(items) + "assets: ---------------------\n" + ListText(assets);
}

// Within each material the common textures come before those of the skins, and a name met again
// keeps its first place.
DressNames ZimoDressModelPackInfo::GetAllNeededTextures() const {
    DressNames names;
    const auto addTextures = [&](const ZimoDressMaterialPropertyInfo& properties) {
        for (const auto& texture : properties.textures) AddOnce(names, texture);
    };
    for (const auto& item : items) {
        for (const auto& material : item.materialInfos) {
            if (material.commonPropertyInfo) addTextures(*material.commonPropertyInfo);
            std::ranges::for_each(material.skinPropertyInfos, addTextures);
        }
    }
    return names;
}

DressNames ZimoDressModelPackInfo::GetAllNeededShaders() const {
    DressNames names;
    for (const auto& item : items) {
        for (const auto& material : item.materialInfos) AddOnce(names, material.shaderName);
    }
    return names;
}

std::map<std::string, std::map<std::string, std::string>> ZimoDressModelPackInfo::GetAllNeededModelAssets() const {
    std::map<std::string, std::map<std::string, std::string>> files;
    for (const auto& asset : assets) {
        // Additional assets are skipped before their link is looked at, so a missing slash there
        // logs nothing.
        if (asset.isAdditional) continue;
        // Splits at the first slash: "a/b/c" on an asset named "m" becomes files["a"]["b/c"] =
        // "m".
        const size_t slash = asset.linkedAsset.find('/');
        // Without a slash there is no file to enter it under, so the asset is logged and left out,
        // and the rest go on.
        if (slash == std::string::npos) {
            Log::Warning("model [{}]: is main asset, BUT can NOT found file/model info!", asset.name);
            continue;
        }
        // emplace keeps an entry that is already there, so of two assets linked to the same object
        // the first listed wins.
        files[asset.linkedAsset.substr(0, slash)].emplace(asset.linkedAsset.substr(slash + 1), asset.name);
    }
    return files;
}

}  // namespace lark
