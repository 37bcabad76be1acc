// Knows all dress data: it fetches the packs while its progress is polled, links them into the catalogue, and keeps the
// registries of loaded models, materials, textures and icon atlases. Shared.
#pragma once

#include <map>
#include <set>

#include "dress/catalogue/ZimoUIDressCategoryData.h"
#include "dress/packs/ZimoDressPackBundleRefData.h"
#include "engine/scene/Shared.h"

namespace lark {

class ZimoRoleIdleAnimPlayerData;

enum AssetDataInitFlag {
    NoneInited = 0,
    UICategoryDataInited = 1,
    ConfigurationDataInited = 2,
    LightEffectDataInited = 4,
    AnimationDataInited = 8,
    AllDataInited = 15,
};

class ZimoDressAssetManager {
public:
    template <class T>
    using ByName = OrderedMap<std::string, std::unique_ptr<T>>;
    using TextureReference = ZimoAssetBundleAssetRefData<Texture>;
    using ModelReference = ZimoAssetBundleAssetRefData<ZimoDressModelHolder>;
    using Suits = OrderedMap<std::string, DressStyleItems>;

    static ZimoDressAssetManager& SharedManager() { return Shared<ZimoDressAssetManager>(); }

    // Configuration

    void AddUICategoryData(std::unique_ptr<ZimoUIDressCategoryData> pUICategoryData);
    void InitConfigurationDatas() { mAssetDataInited |= ConfigurationDataInited; }
    // The first maps a category to whether its sparkle loops.
    void InitLightEffectCategoryConfigurationDatas(std::map<std::string, bool> pLightEffectCategoriesByDressed,
                                                   std::set<std::string> pLightEffectCategoriesByPhoto);
    void InitRoleAnimationConfigurationDatas(std::shared_ptr<ZimoRoleIdleAnimPlayerData> pAnimPlayerData);
    bool AllAssetDataInited() const { return mAssetDataInited == AllDataInited; }

    // Locations

    int GlobalInfoVersion() const { return ZimoAssetRefData::kUncached; }
    std::string GlobalInfoUrl() const;
    int GlobalItemInfoVersion(const ZimoDressGlobalItemInfo& pInfo) const;
    // Empty until it is downloaded.
    const ZimoDressGlobalInfo& GlobalPackInfo() const;
    std::string StylePackUrl(const ZimoDressGlobalItemInfo& pInfo) const;
    std::string ModelPackUrl(const ZimoDressGlobalItemInfo& pInfo) const;
    std::string SkinPackUrl(const ZimoDressGlobalItemInfo& pInfo) const;
    std::string SlotPackUrl(const ZimoDressGlobalItemInfo& pInfo) const;
    std::string BackgroundUrl(const ZimoDressGlobalItemInfo& pInfo) const;

    // Loading. Asking starts the downloads; the packs read 0 until the global info is there.

    float GlobalDataProgress();
    float StylePackDatasProgress();
    float SkinPackDatasProgress();
    float SlotPackDatasProgress();
    float ModelPackDatasProgress();
    bool GlobalDataIsReady() { return GlobalDataProgress() >= 1; }
    bool StylePackDatasIsReady() { return StylePackDatasProgress() >= 1; }
    bool SkinPackDatasIsReady() { return SkinPackDatasProgress() >= 1; }
    bool SlotPackDatasIsReady() { return SlotPackDatasProgress() >= 1; }
    bool ModelPackDatasIsReady() { return ModelPackDatasProgress() >= 1; }
    bool HasDatasIsDownloading() const;

    // Builds the catalogue from the downloaded packs. What cannot be linked is logged and left out.
    void CreatePackDataRelationships();

    // Look-ups. An unknown name gives none.

    const ZimoDressGlobalCatetoryInfo* GetDressCategoryInfo(const std::string& pCategoryName) const;
    const ZimoDressStyleCategoryItemPackData* StyleCategoryData(const std::string& pCategory) const;
    const ZimoDressSkinCategoryItemPackData* SkinCategoryData() const { return mSkinCategoryData; }
    const ByName<ZimoUIDressCategoryData>& DressUICategoryDatas() const { return mUICategoryDatas; }
    ZimoUIDressCategoryData* DressUICategoryData(const std::string& pUICategory) const;
    const Suits& SuitDatas() const { return mSuitDatas; }
    const std::shared_ptr<ZimoRoleIdleAnimPlayerData>& RoleAvailableIdleAnimPlayerData() const {
        return mRoleAvailableIdleAnimPlayerData;
    }
    bool ShouldShowDressedEffect(const std::string& pCategory, bool& pLooped) const;
    bool ShouldShowPhotoDressedEffect(const std::string& pCategory) const;
    const ByName<TextureReference>& BackgroundBundleDatas();
    TextureReference* BackgroundbundleData(const std::string& pBackgroundName);

    // Items

    // Asking starts the loads: the textures, then the materials one by one, then the model.
    float StyleItemProgress(const ZimoDressStyleCategoryItemData* pItemData, const std::string& pSkinName);
    bool StyleItemIsReady(const ZimoDressStyleCategoryItemData* pItemData, const std::string& pSkinName) {
        return StyleItemProgress(pItemData, pSkinName) >= 1;
    }
    static DressNames StyleItemMaterialTextureNames(const std::vector<ZimoDressMaterialInfo>& pMateralInfos,
                                                    const std::string& pSkinName);
    // Each call draws anew.
    DressStyleItems DressRandomInitStyleItemDatas() const;
    // None when the packs have no basic skin.
    ZimoDressSkinCategoryItemData* DressRandomInitSkinItemData() const;

    // Registries

    ByName<ZimoAssetBundleUiAtlasAssetRefData>& LoadedUiAtlasBundleDatas() { return mLoadedUiAtlasBundleDatas; }
    ByName<ModelReference>& LoadedModelBundleDatas() { return mLoadedModelBundleDatas; }
    ByName<ZimoAssetBundleMaterialAssetRefData>& LoadedMaterialBundleDatas() { return mLoadedMaterialBundleDatas; }
    ByName<TextureReference>& LoadedTextureBundleDatas() { return mLoadedTextureBundleDatas; }
    void CleanAllUnusedUiAtlasDatas();
    void CleanAllUnusedModelDatas();

private:
    class Linker;
    using UrlRule = std::string (ZimoDressAssetManager::*)(const ZimoDressGlobalItemInfo&) const;

    template <class Reference>
    void CreateReferencesOnce(ByName<Reference>& references, const ZimoDressGlobalInfo::Entries& entries,
                              UrlRule urlOf);
    template <class Reference>
    float PackProgress(ByName<Reference>& packs, const ZimoDressGlobalInfo::Entries& entries, UrlRule urlOf);

    int mAssetDataInited = NoneInited;

    ByName<ZimoAssetBundleUiAtlasAssetRefData> mLoadedUiAtlasBundleDatas;
    ByName<ModelReference> mLoadedModelBundleDatas;
    ByName<ZimoAssetBundleMaterialAssetRefData> mLoadedMaterialBundleDatas;
    ByName<TextureReference> mLoadedTextureBundleDatas;

    std::unique_ptr<ZimoDressPackInfoBaseBundleRefData> mGlobalPackBundleData;
    ByName<ZimoDressIconPackBundleRefData> mStylePackBundleDatas;
    ByName<ZimoDressIconPackBundleRefData> mSkinPackBundleDatas;
    ByName<ZimoDressPackInfoBaseBundleRefData> mSlotPackBundleDatas;
    ByName<ZimoDressModelPackBundleRefData> mModelPackBundleDatas;
    ByName<TextureReference> mBackgroundBundleDatas;

    // Also those of an earlier linking, whose items may still be worn or shown.
    std::vector<std::unique_ptr<ZimoDressCategoryItemPackData>> mOwnedCategories;
    OrderedMap<std::string, ZimoDressStyleCategoryItemPackData*> mStyleCategoryDatas;
    ZimoDressSkinCategoryItemPackData* mSkinCategoryData = nullptr;
    ByName<ZimoUIDressCategoryData> mUICategoryDatas;
    Suits mSuitDatas;
    OrderedMap<std::string, DressStyleItems> mBasicCategoryStyleItemDatas;
    std::vector<ZimoDressSkinCategoryItemData*> mBasicSkinItemDatas;

    std::map<std::string, bool> mLightEffectCategoriesByDressed;
    std::set<std::string> mLightEffectCategoriesByPhoto;
    std::shared_ptr<ZimoRoleIdleAnimPlayerData> mRoleAvailableIdleAnimPlayerData;
};

}  // namespace lark
