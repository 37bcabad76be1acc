/*
 * Decides whether worn items collide on the body, merges the places they take, selects the
 * material properties for a skin, and writes the records as log text. The slot test and the merge
 * are separate: merging does not check for a conflict, so a caller that cares must test first.
 * Property selection and the texts walk parallel arrays by a shared index and use at(), which
 * throws if one array is shorter than its partner. The reader evens those arrays out beforehand,
 * and code that fills a record by hand has to do the same.
 */
#include "dress/packs/ZimoDressItemInfos.h"

#include <fmt/core.h>

namespace lark {
namespace {

// For example, "ZimoDressSlotItemInfo" gives
// "[ZimoCommon.DressOrganization.ZimoDressSlotItemInfo]: ".
std::string BaseText(const char* typeName) { return fmt::format("[{}.{}]: ", kDressNamespace, typeName); }

// The mask is shifted as unsigned, so bit 31, the sign bit, is read like the others. Mask 5 has
// place 2, as 5 >> 2 is 1, but not place 1, as 5 >> 1 is 2. The place must lie from 0 to 31.
bool HasPlace(int32_t mask, int place) { return uint32_t(mask) >> place & 1; }

}  // namespace

// Masks 6 and 3 share only place 1. Layers 1 and 2 there have no common bit, so the items go
// together; layers 3 and 2 share bit 2 and conflict. Layers at a place that only one of them takes
// do not count.
bool ZimoDressSlotItemInfo::IsCompatible(const ZimoDressSlotItemInfo* pOtherSlotInfo) const {
    if (!pOtherSlotInfo) return true;
    const int32_t sharedPlaces = slotMaskCode & pOtherSlotInfo->slotMaskCode;
    for (int place = 0; place < kPlaceCount; ++place) {
        const bool sharesLayer = slotLayerMaskCodes[place] & pOtherSlotInfo->slotLayerMaskCodes[place];
        if (HasPlace(sharedPlaces, place) && sharesLayer) return false;
    }
    return true;
}

// Masks 6 and 3 become 7, and layers 1 and 2 at a shared place become 3. Adding the same slot
// twice changes nothing. The merged bits do not tell which item they came from, so taking one item
// out means merging the others afresh.
void ZimoDressSlotItemInfo::AddSlotItemInfo(const ZimoDressSlotItemInfo* pOtherSlotInfo) {
    if (!pOtherSlotInfo) return;
    slotMaskCode |= pOtherSlotInfo->slotMaskCode;
    for (int place = 0; place < kPlaceCount; ++place) {
        // Layers that the other slot lists for a place outside its own mask are left out, just as
        // the conflict test ignores them.
        if (HasPlace(pOtherSlotInfo->slotMaskCode, place))
            slotLayerMaskCodes[place] |= pOtherSlotInfo->slotLayerMaskCodes[place];
    }
}

std::vector<const ZimoDressMaterialPropertyInfo*> ZimoDressMaterialInfo::PropertyInfosFor(
    const std::string& skinName) const {
    // The pointers lead into this record and hold only while it lives unchanged. An unknown skin
    // name gives the common properties alone, or an empty list if there are none.
    std::vector<const ZimoDressMaterialPropertyInfo*> infos;
    if (commonPropertyInfo) infos.push_back(&*commonPropertyInfo);
    if (skinNames) {
        const auto skin = std::ranges::find(*skinNames, skinName);
        // The distance from the first name is the skin's index in the parallel list. If a name
        // occurs twice, the first one counts.
        if (skin != skinNames->end()) infos.push_back(&skinPropertyInfos.at(skin - skinNames->begin()));
    }
    return infos;
}

std::string ZimoDressGlobalItemInfo::ToString() const {
    return BaseText("ZimoDressGlobalItemInfo") +
           fmt::format("name-[{}], id-[{}], ver-[{}], path-[{}]", name, id, version, path);
}

std::string ZimoDressGlobalCatetoryInfo::ToString() const {
    return BaseText("ZimoDressGlobalCatetoryInfo") +
           fmt::format("name-[{}], weight-[{}], linked slot-[{}], optional-[{}]", name, weight, linkedSlot,
                       optionalProbability);
}

// Takes the type name as a parameter so that derived records share the format under their own
// label.
std::string ZimoDressIconItemInfo::IconText(const char* typeName) const {
    return BaseText(typeName) +
           fmt::format("icon-[{}], in_uiatlas-[{}], isBasic-[{}]", icon, iconInUiAtlas, isBasic ? "True" : "False");
}

std::string ZimoDressIconItemInfo::ToString() const { return IconText("ZimoDressIconItemInfo"); }

std::string ZimoDressSkinItemInfo::ToString() const { return IconText("ZimoDressSkinItemInfo"); }

std::string ZimoDressStyleItemInfo::ToString() const {
    return IconText("ZimoDressStyleItemInfo") +
           fmt::format("\nid-[{}], category-[{}], model_pack-[{}], asset_item-[{}]", id, category, modelPack,
                       modelItem);
}

std::string ZimoDressSlotItemInfo::ToString() const {
    std::string text = BaseText("ZimoDressSlotItemInfo") + fmt::format(", name-[{}]\n", name);
    for (int place = 0; place < kPlaceCount; ++place) {
        // Places without layers are left out, and the mask is not consulted. Layer mask 2 at place
        // 3 is written as "3: 2, ".
        if (slotLayerMaskCodes[place]) text += fmt::format("{}: {}, ", place, slotLayerMaskCodes[place]);
    }
    return text;
}

std::string ZimoDressMaterialPropertyInfo::ToString() const {
    std::string text = "[DressMaterialPropertyInfo]: \n";
    if (!texturePropertys.empty()) text += "textures: -------------------\n";
    for (size_t i = 0; i < texturePropertys.size(); ++i)
        text += fmt::format("{} = {}({}),", texturePropertys[i], textures.at(i), textureAnisoLevels.at(i));
    if (colorePropertys.empty()) return text;

    text += "colors: -------------------\n";
    for (size_t i = 0; i < colorePropertys.size(); ++i) {
        const Color32 color = coloreValues.at(i);
        text += fmt::format("{} = ({}, {}, {}, {}),", colorePropertys[i], color.r, color.g, color.b, color.a);
    }
    text += "floats: -------------------\n";
    for (size_t i = 0; i < floatPropertys.size(); ++i)
        text += fmt::format("{} = {},", floatPropertys[i], floatValues.at(i));
    return text;
}

std::string ZimoDressMaterialInfo::ToString() const {
    std::string text = fmt::format("[DressMaterialInfo]: \nshader : {}\ncommon: {}\n", shaderName,
                                   commonPropertyInfo ? commonPropertyInfo->ToString() : "");
    // Testing skinNames first keeps the loop from dereferencing an absent list.
    for (size_t i = 0; skinNames && i < skinNames->size(); ++i)
        text += fmt::format("{}: {}", (*skinNames)[i], skinPropertyInfos.at(i).ToString());
    return text;
}

std::string ZimoDressModelItemInfo::ToString() const {
    std::string materials;
    for (const auto& material : materialInfos) materials += material.ToString();
    return BaseText("ZimoDressModelItemInfo") +
           fmt::format(", name-[{}], asset_name-[{}], material-[{}]", name, assetName, materials);
}

std::string ZimoDressModelAssetInfo::ToString() const {
    std::string text =
        BaseText("ZimoDressModelAssetInfo") + fmt::format(", name-[{}], linked asset - {}{}, linked slot - {}\n", name,
                                                          isAdditional ? "(additional)" : "", linkedAsset, linkedSlot);
    // An absent list ends the text here, while a present but empty one still writes an offset
    // count of 0.
    if (!OffsetLinkAsset) return text;

    text += fmt::format("\noffset: {} \n", OffsetLinkAsset->size());
    // One index serves both lists, pairing each linked asset with its offset.
    for (size_t i = 0; i < OffsetLinkAsset->size(); ++i) {
        const Vec4 offset = Offsets.at(i);
        text += fmt::format("{}: ({}, {}, {}, {})", (*OffsetLinkAsset)[i], offset.x, offset.y, offset.z, offset.w);
    }
    return text;
}

}  // namespace lark
