// The records inside the dress packs, field for field as they are stored. Their pack info owns them; the catalogue
// points into it. An array is optional only where an absent one means something else than an empty one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace lark {

// The dress framework's classes name themselves in the log with this in front.
inline constexpr const char* kDressNamespace = "ZimoCommon.DressOrganization";

using DressNames = std::vector<std::string>;

// The bits of a slot's mask, which ends before FootRight.
// clang-format off
enum class ZimoDressSlot {
    Hat, Hair, Face, EyeLeft, EyeRight, EarLeft, EarRight, Mouth, Neck, Chest, Waist, Abdomen, Back,
    UpperArmLeft, UpperArmRight, ElbowLeft, ElbowRight, LowerArmLeft, LowerArmRight, WristLeft, WristRight,
    HandLeft, HandRight, UpperLegLeft, UpperLegRight, LapLeft, LapRight, LowerLegLeft, LowerLegRight,
    AnkleLeft, AnkleRight, FootLeft, FootRight,
};
// clang-format on

struct ZimoDressItemInfoBase {
    virtual ~ZimoDressItemInfoBase() = default;
    virtual std::string ToString() const = 0;
};

// Where a pack or a background lies.
struct ZimoDressGlobalItemInfo : ZimoDressItemInfoBase {
    int id = 0;
    std::string name;
    int version = 0;
    std::string path;
    bool embedded = false;

    std::string ToString() const override;
};

struct ZimoDressGlobalCatetoryInfo : ZimoDressItemInfoBase {
    std::string name;
    int weight = 0;          // in the choice of the photo background
    std::string linkedSlot;  // for the items whose model asset names none
    Vec3 focusPos{0};
    float focusScale = 1;
    float focusAngle = 0;
    DressNames specAnims;
    float optionalProbability = 0;  // that a random outfit leaves the category empty

    std::string ToString() const override;
};

struct ZimoDressIconItemInfo : ZimoDressItemInfoBase {
    std::string name;
    std::string icon;
    std::string iconInUiAtlas;
    bool isBasic = false;

    bool HasIcon() const { return !icon.empty() && !iconInUiAtlas.empty(); }
    std::string ToString() const override;

protected:
    std::string IconText(const char* typeName) const;
};

struct ZimoDressStyleItemInfo : ZimoDressIconItemInfo {
    int id = 0;
    std::string category;
    std::string modelPack;
    std::string modelItem;
    DressNames inSuits;
    DressNames specAnims;
    std::string addiAnim;

    std::string ToString() const override;
};

struct ZimoDressSkinItemInfo : ZimoDressIconItemInfo {
    std::string ToString() const override;
};

// The places of the body that an item takes, and the layers within each place.
struct ZimoDressSlotItemInfo : ZimoDressItemInfoBase {
    static constexpr int kPlaceCount = 32;

    std::string name;
    int32_t slotMaskCode = 0;
    std::array<uint8_t, kPlaceCount> slotLayerMaskCodes{};

    // Slots conflict when they share a place and, within it, a layer. None is compatible with everything.
    bool IsCompatible(const ZimoDressSlotItemInfo* pOtherSlotInfo) const;
    void AddSlotItemInfo(const ZimoDressSlotItemInfo* pOtherSlotInfo);
    std::string ToString() const override;
};

// Three groups of parallel arrays. Reading a pack makes each group's arrays equally long.
struct ZimoDressMaterialPropertyInfo {
    DressNames texturePropertys;
    DressNames textures;
    std::vector<int> textureAnisoLevels;
    DressNames colorePropertys;
    std::vector<Color32> coloreValues;
    DressNames floatPropertys;
    std::vector<float> floatValues;

    std::string ToString() const;
};

struct ZimoDressMaterialInfo {
    std::string shaderName;  // names the material bundle too
    std::optional<ZimoDressMaterialPropertyInfo> commonPropertyInfo;
    std::optional<DressNames> skinNames;
    std::vector<ZimoDressMaterialPropertyInfo> skinPropertyInfos;  // parallel to skinNames

    // The common properties and then the skin's own, as far as there are any.
    std::vector<const ZimoDressMaterialPropertyInfo*> PropertyInfosFor(const std::string& skinName) const;
    std::string ToString() const;
};

struct ZimoDressModelItemInfo : ZimoDressItemInfoBase {
    std::string name;
    std::string assetName;
    std::vector<ZimoDressMaterialInfo> materialInfos;  // in the order of the model's material slots

    std::string ToString() const override;
};

struct ZimoDressModelAssetInfo : ZimoDressItemInfoBase {
    std::string name;
    std::string linkedAsset;  // "file/object"; for an additional asset, the main asset that it lies on
    std::string linkedSlot;
    bool isAdditional = false;
    std::vector<Vec4> Offsets;  // each holds while the asset at its place in OffsetLinkAsset is worn
    std::optional<DressNames> OffsetLinkAsset;

    std::string ToString() const override;
};

}  // namespace lark
