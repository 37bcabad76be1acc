// The references that fetch a pack, and then the assets that lie beside it. The asset manager owns them, and its
// registries own the assets' references, which all packs share by name.
//
// An Is…Loaded poll starts what it asks for. Every Use… that gives an asset is paired with one Unuse… of that name.
#pragma once

#include "dress/assets/ZimoAssetBundleAssetRefData.h"
#include "dress/packs/ZimoDressPackInfos.h"

namespace lark {

class ZimoDressAssetManager;

class ZimoDressPackInfoBaseBundleRefData : public ZimoAssetBundleRefData {
public:
    ZimoDressPackInfoBaseBundleRefData(ZimoDressAssetManager& pAssetManager, std::string pUrl, int pVersion)
        : ZimoAssetBundleRefData(std::move(pUrl), pVersion), mAssetManager(pAssetManager) {}

    // None before the download, and when the bundle holds no pack info.
    const ZimoDressPackInfoBase* PackInfo() const { return mPackInfo.get(); }
    template <class Info>
    const Info* PackInfoAs() const {
        return dynamic_cast<const Info*>(PackInfo());
    }

protected:
    void ObtainDatasFromWWW(const WebRequest& pWWW) override;
    bool HasUsingDatas() const override { return mPackInfo != nullptr; }
    // A pack's info lists hundreds of items: reading one takes a millisecond or more, and a scene asks for every pack.
    bool IsReadAlone() const override { return true; }

    template <class Registry>
    bool PollBeside(Registry& registry, const std::string& name, const std::string& fileName);

    ZimoDressAssetManager& mAssetManager;

private:
    std::unique_ptr<ZimoDressPackInfoBase> mPackInfo;
};

// A style or skin pack.
class ZimoDressIconPackBundleRefData : public ZimoDressPackInfoBaseBundleRefData {
public:
    ZimoDressIconPackBundleRefData(ZimoDressAssetManager& pAssetManager, std::string pUrl, int pVersion, int pPackId)
        : ZimoDressPackInfoBaseBundleRefData(pAssetManager, std::move(pUrl), pVersion), mId(pPackId) {}

    const ZimoDressIconPackInfo* IconPackInfo() const { return PackInfoAs<ZimoDressIconPackInfo>(); }
    int PackId() const { return mId; }
    bool HasUiAtlases() const { return IconPackInfo() && IconPackInfo()->iconAtlases; }

    bool IsUiAtlasLoaded(const std::string& pName);
    std::shared_ptr<Atlas> UseUiAtlas(const std::string& pName);
    void UnuseUiAtlas(const std::string& pName);

private:
    int mId;
};

class ZimoDressModelPackBundleRefData : public ZimoDressPackInfoBaseBundleRefData {
public:
    using ZimoDressPackInfoBaseBundleRefData::ZimoDressPackInfoBaseBundleRefData;

    const ZimoDressModelPackInfo* ModelPackInfo() const { return PackInfoAs<ZimoDressModelPackInfo>(); }

    bool IsModelLoaded(const std::string& pName);
    std::shared_ptr<ZimoDressModelHolder> UseModel(const std::string& pName);
    void UnuseModel(const std::string& pName);

    // By shader name. The material is the bundle's own: copy it before changing it.
    bool IsMaterialLoaded(const std::string& pName);
    std::shared_ptr<Material> UseMaterial(const std::string& pName);
    void UnuseMaterial(const std::string& pName);

    bool IsTextureLoaded(const std::string& pName);
    std::shared_ptr<Texture> UseTexture(const std::string& pName);
    void UnuseTexture(const std::string& pName);
};

}  // namespace lark
