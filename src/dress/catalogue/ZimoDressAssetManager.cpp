#include "dress/catalogue/ZimoDressAssetManager.h"

#include "dress/packs/ZimoDressAssetHelper.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {
namespace {

using Helper = ZimoDressAssetHelper;
using Settings = ZimoPlatformSpecialSettings;

constexpr float kTextureShare = .6f;
constexpr float kMaterialShare = .1f;

std::string UrlOf(const ZimoDressGlobalItemInfo& info, const char* embeddedFolder, const std::string& baseUrl,
                  const std::string& ending) {
    return (info.embedded ? Settings::AssetEmbeddedRootUrl() + embeddedFolder : baseUrl) + info.path + ending;
}

template <class Map>
auto* FindIn(const Map& map, const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : std::to_address(found->second);
}

template <class Map>
bool AnyIsDownloading(const Map& references) {
    return std::ranges::any_of(references, [](const auto& entry) { return entry.second->IsDownloading(); });
}

template <class Map>
void Sweep(Map& registry) {
    for (auto entry = registry.begin(); entry != registry.end();)
        entry = entry->second->CleanAllUnusedDatas() ? registry.erase(entry) : std::next(entry);
}

}  // namespace

void ZimoDressAssetManager::AddUICategoryData(std::unique_ptr<ZimoUIDressCategoryData> pUICategoryData) {
    auto& entry = mUICategoryDatas[pUICategoryData->Name()];
    entry = std::move(pUICategoryData);
    mAssetDataInited |= UICategoryDataInited;
}

void ZimoDressAssetManager::InitLightEffectCategoryConfigurationDatas(
    std::map<std::string, bool> pLightEffectCategoriesByDressed, std::set<std::string> pLightEffectCategoriesByPhoto) {
    mLightEffectCategoriesByDressed = std::move(pLightEffectCategoriesByDressed);
    mLightEffectCategoriesByPhoto = std::move(pLightEffectCategoriesByPhoto);
    mAssetDataInited |= LightEffectDataInited;
}

void ZimoDressAssetManager::InitRoleAnimationConfigurationDatas(
    std::shared_ptr<ZimoRoleIdleAnimPlayerData> pAnimPlayerData) {
    mRoleAvailableIdleAnimPlayerData = std::move(pAnimPlayerData);
    mAssetDataInited |= AnimationDataInited;
}

std::string ZimoDressAssetManager::GlobalInfoUrl() const {
    return Settings::AssetEmbeddedRootUrl() + Helper::DressBundleInfoDirectory + Helper::DressBundleInfoName +
           Helper::DressBundleInfoExtension;
}

int ZimoDressAssetManager::GlobalItemInfoVersion(const ZimoDressGlobalItemInfo& pInfo) const {
    return pInfo.embedded ? ZimoAssetRefData::kUncached : pInfo.version;
}

const ZimoDressGlobalInfo& ZimoDressAssetManager::GlobalPackInfo() const {
    static const ZimoDressGlobalInfo kEmpty;
    const auto* info = mGlobalPackBundleData ? mGlobalPackBundleData->PackInfoAs<ZimoDressGlobalInfo>() : nullptr;
    return info ? *info : kEmpty;
}

std::string ZimoDressAssetManager::StylePackUrl(const ZimoDressGlobalItemInfo& pInfo) const {
    return UrlOf(pInfo, Helper::DressBundleStylePackDirectory, GlobalPackInfo().stylePackBaseUrl,
                 Helper::DressBundleInfoExtension);
}

std::string ZimoDressAssetManager::ModelPackUrl(const ZimoDressGlobalItemInfo& pInfo) const {
    return UrlOf(pInfo, Helper::DressBundleModelPackDirectory, GlobalPackInfo().modelPackBaseUrl,
                 Helper::DressBundleModelExtension);
}

std::string ZimoDressAssetManager::SkinPackUrl(const ZimoDressGlobalItemInfo& pInfo) const {
    return UrlOf(pInfo, Helper::DressBundleSkinPackDirectory, GlobalPackInfo().skinPackBaseUrl,
                 Helper::DressBundleInfoExtension);
}

std::string ZimoDressAssetManager::SlotPackUrl(const ZimoDressGlobalItemInfo& pInfo) const {
    return UrlOf(pInfo, Helper::DressBundleSlotPackDirectory, GlobalPackInfo().slotPackBaseUrl,
                 Helper::DressBundleInfoExtension);
}

std::string ZimoDressAssetManager::BackgroundUrl(const ZimoDressGlobalItemInfo& pInfo) const {
    const std::string suffix = Settings::IsLowEndDevice() ? Settings::LowEndDeviceAssetSuffix() : "";
    return UrlOf(pInfo, Helper::DressBundleBackgroundDirectory, GlobalPackInfo().bgBaseUrl,
                 suffix + Helper::DressBundleTextureExtension);
}

template <class Reference>
void ZimoDressAssetManager::CreateReferencesOnce(ByName<Reference>& references,
                                                 const ZimoDressGlobalInfo::Entries& entries, UrlRule urlOf) {
    if (!references.empty()) return;
    for (const auto& entry : entries) {
        auto& reference = references[entry.name];
        if (reference) {
            Log::Warning("{}.ZimoDressAssetManager->CreateReferences: [{}] already EXISTS in the global info!",
                         kDressNamespace, entry.name);
            continue;
        }
        const std::string url = (this->*urlOf)(entry);
        const int version = GlobalItemInfoVersion(entry);
        if constexpr (std::is_same_v<Reference, TextureReference>) {
            reference = std::make_unique<Reference>(url, version);
        } else if constexpr (std::is_same_v<Reference, ZimoDressIconPackBundleRefData>) {
            reference = std::make_unique<Reference>(*this, url, version, entry.id);
        } else {
            reference = std::make_unique<Reference>(*this, url, version);
        }
    }
}

template <class Reference>
float ZimoDressAssetManager::PackProgress(ByName<Reference>& packs, const ZimoDressGlobalInfo::Entries& entries,
                                          UrlRule urlOf) {
    if (!GlobalDataIsReady()) return 0;
    CreateReferencesOnce(packs, entries, urlOf);
    float sum = 0;
    for (const auto& [name, pack] : packs) sum += pack->DownloadProgress();
    return sum < float(packs.size()) ? sum / float(packs.size()) : 1;
}

float ZimoDressAssetManager::GlobalDataProgress() {
    if (!mGlobalPackBundleData) {
        mGlobalPackBundleData =
            std::make_unique<ZimoDressPackInfoBaseBundleRefData>(*this, GlobalInfoUrl(), GlobalInfoVersion());
    }
    return mGlobalPackBundleData->DownloadProgress();
}

float ZimoDressAssetManager::StylePackDatasProgress() {
    return PackProgress(mStylePackBundleDatas, GlobalPackInfo().stylePackInfos, &ZimoDressAssetManager::StylePackUrl);
}

float ZimoDressAssetManager::SkinPackDatasProgress() {
    return PackProgress(mSkinPackBundleDatas, GlobalPackInfo().skinPackInfos, &ZimoDressAssetManager::SkinPackUrl);
}

float ZimoDressAssetManager::SlotPackDatasProgress() {
    return PackProgress(mSlotPackBundleDatas, GlobalPackInfo().slotPackInfos, &ZimoDressAssetManager::SlotPackUrl);
}

float ZimoDressAssetManager::ModelPackDatasProgress() {
    return PackProgress(mModelPackBundleDatas, GlobalPackInfo().modelPackInfos, &ZimoDressAssetManager::ModelPackUrl);
}

bool ZimoDressAssetManager::HasDatasIsDownloading() const {
    return (mGlobalPackBundleData && mGlobalPackBundleData->IsDownloading()) ||
           AnyIsDownloading(mStylePackBundleDatas) || AnyIsDownloading(mModelPackBundleDatas) ||
           AnyIsDownloading(mSkinPackBundleDatas) || AnyIsDownloading(mSlotPackBundleDatas);
}

const ZimoDressGlobalCatetoryInfo* ZimoDressAssetManager::GetDressCategoryInfo(const std::string& pCategoryName) const {
    const auto* category = StyleCategoryData(pCategoryName);
    return category ? category->Info() : nullptr;
}

const ZimoDressStyleCategoryItemPackData* ZimoDressAssetManager::StyleCategoryData(const std::string& pCategory) const {
    return FindIn(mStyleCategoryDatas, pCategory);
}

ZimoUIDressCategoryData* ZimoDressAssetManager::DressUICategoryData(const std::string& pUICategory) const {
    return FindIn(mUICategoryDatas, pUICategory);
}

bool ZimoDressAssetManager::ShouldShowDressedEffect(const std::string& pCategory, bool& pLooped) const {
    const auto found = mLightEffectCategoriesByDressed.find(pCategory);
    const bool shown = found != mLightEffectCategoriesByDressed.end();
    pLooped = shown && found->second;
    return shown;
}

bool ZimoDressAssetManager::ShouldShowPhotoDressedEffect(const std::string& pCategory) const {
    return mLightEffectCategoriesByPhoto.contains(pCategory);
}

auto ZimoDressAssetManager::BackgroundBundleDatas() -> const ByName<TextureReference>& {
    CreateReferencesOnce(mBackgroundBundleDatas, GlobalPackInfo().bgInfos, &ZimoDressAssetManager::BackgroundUrl);
    return mBackgroundBundleDatas;
}

auto ZimoDressAssetManager::BackgroundbundleData(const std::string& pBackgroundName) -> TextureReference* {
    return FindIn(BackgroundBundleDatas(), pBackgroundName);
}

float ZimoDressAssetManager::StyleItemProgress(const ZimoDressStyleCategoryItemData* pItemData,
                                               const std::string& pSkinName) {
    // Nothing will ever load for it, so nobody is kept waiting.
    if (!pItemData || !pItemData->IsLinkedToModel()) return 1;
    auto& pack = *pItemData->linkedModelPackBundleData;
    const auto& materials = pItemData->linkedModelItemInfo->materialInfos;

    const DressNames textures = StyleItemMaterialTextureNames(materials, pSkinName);
    const size_t loaded = std::ranges::count_if(textures, [&](const auto& name) { return pack.IsTextureLoaded(name); });
    if (loaded < textures.size()) return kTextureShare * float(loaded) / float(textures.size());
    if (pItemData->IsAdditional()) return 1;

    for (const auto& material : materials) {
        if (!pack.IsMaterialLoaded(material.shaderName)) return kTextureShare;
    }
    return pack.IsModelLoaded(pItemData->linkedAssetItemInfo->name) ? 1 : kTextureShare + kMaterialShare;
}

DressNames ZimoDressAssetManager::StyleItemMaterialTextureNames(const std::vector<ZimoDressMaterialInfo>& pMateralInfos,
                                                                const std::string& pSkinName) {
    DressNames names;
    for (const auto& material : pMateralInfos) {
        for (const auto* properties : material.PropertyInfosFor(pSkinName))
            names.insert(names.end(), properties->textures.begin(), properties->textures.end());
    }
    return names;
}

DressStyleItems ZimoDressAssetManager::DressRandomInitStyleItemDatas() const {
    DressStyleItems outfit;
    for (const auto& [category, items] : mBasicCategoryStyleItemDatas)
        outfit.insert(*items.nth(Random::Int(0, int(items.size()))));
    return outfit;
}

ZimoDressSkinCategoryItemData* ZimoDressAssetManager::DressRandomInitSkinItemData() const {
    return mBasicSkinItemDatas.empty() ? nullptr : Random::Pick(mBasicSkinItemDatas);
}

void ZimoDressAssetManager::CleanAllUnusedUiAtlasDatas() { Sweep(mLoadedUiAtlasBundleDatas); }

void ZimoDressAssetManager::CleanAllUnusedModelDatas() {
    Sweep(mLoadedTextureBundleDatas);
    Sweep(mLoadedMaterialBundleDatas);
    Sweep(mLoadedModelBundleDatas);
}

}  // namespace lark
