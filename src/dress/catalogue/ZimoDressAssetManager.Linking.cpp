#include "dress/catalogue/ZimoDressAssetManager.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Log::Warning("{}.ZimoDressAssetManager->CreatePackDataRelationships: {}", kDressNamespace,
                 fmt::format(format, std::forward<Args>(args)...));
}

// A pack that holds no such info counts as empty.
template <class Info>
const Info& InfoOf(const ZimoDressPackInfoBaseBundleRefData& pack) {
    static const Info kEmpty;
    if (const Info* info = pack.PackInfoAs<Info>()) return *info;
    Warn("pack [{}] does NOT hold a {}!", pack.Url(), kEmpty.TypeName());
    return kEmpty;
}

template <class Info>
using Index = std::map<std::string, const Info*>;

template <class Info>
const Info* Find(const Index<Info>& index, const std::string& name) {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace

// One run of the linking, with the indexes that only it needs.
class ZimoDressAssetManager::Linker {
public:
    explicit Linker(ZimoDressAssetManager& manager) : mManager(manager) {}

    void IndexSlots() {
        for (const auto& [name, pack] : mManager.mSlotPackBundleDatas) {
            for (const auto& slot : InfoOf<ZimoDressSlotPackInfo>(*pack).items) {
                if (!mSlots.emplace(slot.name, &slot).second)
                    Warn("slot info [{}] already EXISTS in slotInfos!", slot.name);
            }
        }
    }

    void CreateCategories() {
        mManager.mStyleCategoryDatas.clear();
        mManager.mSkinCategoryData = Own<ZimoDressSkinCategoryItemPackData>();
        if (!mManager.mGlobalPackBundleData) return;

        for (const auto& info : InfoOf<ZimoDressGlobalInfo>(*mManager.mGlobalPackBundleData).categoryInfos) {
            auto& category = mManager.mStyleCategoryDatas[info.name];
            if (category) {
                Warn("category info [{}] already EXISTS in mStyleCategoryDatas!", info.name);
                continue;
            }
            category = Own<ZimoDressStyleCategoryItemPackData>(&info);
            if (info.linkedSlot.empty()) continue;
            category->SetLinkedSlotItemInfo(Find(mSlots, info.linkedSlot));
            if (!category->LinkedSlotItemInfo())
                Warn("category data [{}] can NOT link to slot [{}]!", info.name, info.linkedSlot);
        }
    }

    void IndexModels() {
        for (const auto& [name, pack] : mManager.mModelPackBundleDatas) {
            const auto& info = InfoOf<ZimoDressModelPackInfo>(*pack);
            ModelPack& index = mModelPacks[name];
            index.reference = pack.get();
            for (const auto& item : info.items) {
                if (!index.items.emplace(item.name, &item).second)
                    Warn("model item info [{}] already EXISTS in model pack [{}]!", item.name, info.name);
            }
            for (const auto& asset : info.assets) {
                if (!index.assets.emplace(asset.name, &asset).second)
                    Warn("model asset item info [{}] already EXISTS in model pack [{}]!", asset.name, info.name);
            }
        }
    }

    void AddStyleItems() {
        mManager.mSuitDatas.clear();
        mManager.mBasicCategoryStyleItemDatas.clear();
        for (const auto& [name, pack] : mManager.mStylePackBundleDatas) {
            for (const auto& info : InfoOf<ZimoDressStylePackInfo>(*pack).items) AddStyleItem(*pack, info);
        }
    }

    void AddSkins() {
        mManager.mBasicSkinItemDatas.clear();
        for (const auto& [name, pack] : mManager.mSkinPackBundleDatas) {
            for (const auto& info : InfoOf<ZimoDressSkinPackInfo>(*pack).items) {
                if (mManager.mSkinCategoryData->ItemDatas().contains(info.name)) {
                    Warn("skin info [{}] already EXISTS in the skin category!", info.name);
                    continue;
                }
                auto& skin = mManager.mSkinCategoryData->AddItemData<ZimoDressSkinCategoryItemData>(info, pack.get());
                if (info.isBasic) mManager.mBasicSkinItemDatas.push_back(&skin);
            }
        }
        if (mManager.mBasicSkinItemDatas.empty()) Warn("can NOT found a basic skin!");
    }

private:
    struct ModelPack {
        ZimoDressModelPackBundleRefData* reference = nullptr;
        Index<ZimoDressModelItemInfo> items;
        Index<ZimoDressModelAssetInfo> assets;
    };

    template <class Category, class... Args>
    Category* Own(Args... args) {
        return static_cast<Category*>(
            mManager.mOwnedCategories.emplace_back(std::make_unique<Category>(args...)).get());
    }

    void AddStyleItem(ZimoDressIconPackBundleRefData& pack, const ZimoDressStyleItemInfo& info) {
        const std::string who = fmt::format("style item data for [{}-{}]", pack.PackId(), info.id);
        const auto found = mManager.mStyleCategoryDatas.find(info.category);
        if (found == mManager.mStyleCategoryDatas.end())
            return Warn("{}  can NOT add to category data [{}]!", who, info.category);

        ZimoDressStyleCategoryItemPackData& category = *found->second;
        if (category.ItemDatas().contains(info.name))
            return Warn("{} already EXISTS in category data [{}] as [{}]!", who, info.category, info.name);

        auto& item = category.AddItemData<ZimoDressStyleCategoryItemData>(info, &pack);
        if (LinkModel(item, info, who)) LinkSlot(item, category, who);
        if (info.isBasic) mManager.mBasicCategoryStyleItemDatas[info.category].try_emplace(info.name, &item);
        for (const auto& suit : info.inSuits) mManager.mSuitDatas[suit].try_emplace(info.name, &item);
    }

    bool LinkModel(ZimoDressStyleCategoryItemData& item, const ZimoDressStyleItemInfo& info, const std::string& who) {
        const auto pack = mModelPacks.find(info.modelPack);
        if (pack == mModelPacks.end()) {
            Warn("{}  can NOT link to model pack [{}]!", who, info.modelPack);
            return false;
        }
        const auto* modelItem = Find(pack->second.items, info.modelItem);
        if (!modelItem) {
            Warn("{}  can NOT link to model item [{}, {}]!", who, info.modelPack, info.modelItem);
            return false;
        }
        const auto* asset = Find(pack->second.assets, modelItem->assetName);
        if (!asset) {
            Warn("{}  can NOT link to model asset item [{}, {}]!", who, info.modelPack, modelItem->assetName);
            return false;
        }
        item.linkedModelPackBundleData = pack->second.reference;
        item.linkedModelItemInfo = modelItem;
        item.linkedAssetItemInfo = asset;
        return true;
    }

    void LinkSlot(ZimoDressStyleCategoryItemData& item, const ZimoDressStyleCategoryItemPackData& category,
                  const std::string& who) {
        if (const std::string& slot = item.linkedAssetItemInfo->linkedSlot; !slot.empty()) {
            item.linkedSlotItemInfo = Find(mSlots, slot);
            if (!item.linkedSlotItemInfo) Warn("{} can NOT link to slot [{}]!", who, slot);
        }
        if (!item.linkedSlotItemInfo) item.linkedSlotItemInfo = category.LinkedSlotItemInfo();
    }

    ZimoDressAssetManager& mManager;
    Index<ZimoDressSlotItemInfo> mSlots;
    std::map<std::string, ModelPack> mModelPacks;
};

void ZimoDressAssetManager::CreatePackDataRelationships() {
    Linker linker(*this);
    linker.IndexSlots();
    linker.CreateCategories();
    linker.IndexModels();
    linker.AddStyleItems();
    linker.AddSkins();
}

}  // namespace lark
