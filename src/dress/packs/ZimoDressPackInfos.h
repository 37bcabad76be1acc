// The main assets of the pack bundles. The reference that fetched a pack owns its info, which never changes.
#pragma once

#include <map>
#include <memory>

#include "dress/packs/ZimoDressItemInfos.h"

namespace lark {

class Asset;
struct ZimoDressGlobalInfo;

struct ZimoDressPackInfoBase {
    virtual ~ZimoDressPackInfoBase() = default;
    // None when the asset is no pack info. A field of the wrong kind reads as absent.
    static std::unique_ptr<ZimoDressPackInfoBase> FromAsset(const Asset& asset);

    std::string name;  // as the bundle names it

    std::string ToString() const { return PackInfoToString() + "\n" + ItemInfosToString(); }
    virtual const char* TypeName() const = 0;
    virtual std::string PackInfoToString() const;
    virtual std::string ItemInfosToString() const = 0;
    virtual bool ProcessInfoAfterInited(const ZimoDressGlobalInfo& pGlobalInfo) { return true; }
};

// Names every other pack, says where it lies, and defines the categories.
struct ZimoDressGlobalInfo : ZimoDressPackInfoBase {
    using Entries = std::vector<ZimoDressGlobalItemInfo>;

    std::string stylePackBaseUrl;
    Entries stylePackInfos;
    std::string modelPackBaseUrl;
    Entries modelPackInfos;
    std::string skinPackBaseUrl;
    Entries skinPackInfos;
    std::string slotPackBaseUrl;
    Entries slotPackInfos;
    std::string bgBaseUrl;
    Entries bgInfos;
    std::vector<ZimoDressGlobalCatetoryInfo> categoryInfos;

    const char* TypeName() const override { return "ZimoDressGlobalInfo"; }
    std::string ItemInfosToString() const override;
};

struct ZimoDressIconPackInfo : ZimoDressPackInfoBase {
    std::optional<DressNames> iconAtlases;  // none: no atlas can be loaded

    std::string ItemInfosToString() const override;
};

struct ZimoDressStylePackInfo : ZimoDressIconPackInfo {
    std::vector<ZimoDressStyleItemInfo> items;
    DressNames prioBgs;  // the photo backgrounds that go with these items
    DressNames modelPacks;

    const char* TypeName() const override { return "ZimoDressStylePackInfo"; }
    std::string ItemInfosToString() const override;
};

struct ZimoDressSkinPackInfo : ZimoDressIconPackInfo {
    std::vector<ZimoDressSkinItemInfo> items;

    const char* TypeName() const override { return "ZimoDressSkinPackInfo"; }
    std::string ItemInfosToString() const override;
};

struct ZimoDressSlotPackInfo : ZimoDressPackInfoBase {
    std::vector<ZimoDressSlotItemInfo> items;

    const char* TypeName() const override { return "ZimoDressSlotPackInfo"; }
    std::string ItemInfosToString() const override;
};

struct ZimoDressModelPackInfo : ZimoDressPackInfoBase {
    std::vector<ZimoDressModelItemInfo> items;
    std::vector<ZimoDressModelAssetInfo> assets;

    DressNames GetAllNeededTextures() const;
    DressNames GetAllNeededShaders() const;
    // Source file, to object in that file, to asset name.
    std::map<std::string, std::map<std::string, std::string>> GetAllNeededModelAssets() const;

    const char* TypeName() const override { return "ZimoDressModelPackInfo"; }
    std::string ItemInfosToString() const override;
};

}  // namespace lark
