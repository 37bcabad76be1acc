// A bundle whose main asset is a T, with its users counted. The asset manager's registries own them.
#pragma once

#include "dress/assets/ZimoAssetBundleRefData.h"
#include "dress/assets/ZimoUsedObject.h"

namespace lark {

class Atlas;
class Material;
class Texture;
class ZimoDressModelHolder;

// T is one of the four classes above.
template <class T>
class ZimoAssetBundleAssetRefData : public ZimoAssetBundleRefData {
public:
    using ZimoAssetBundleRefData::ZimoAssetBundleRefData;

    // None, and no use is counted, before the download or when the bundle holds no T.
    std::shared_ptr<T> UseAsset() { return mRCAssetObject.Use(); }
    void UnuseAsset() { mRCAssetObject.Unuse(); }
    int UseCount() const { return mRCAssetObject.UseCount(); }

protected:
    void ObtainDatasFromWWW(const WebRequest& pWWW) override;
    bool HasUsingDatas() const override { return mRCAssetObject.IsUsed(); }
    void CleanUnusedDatas() override {
        mRCAssetObject.DropIfUnused();
        ZimoAssetBundleRefData::CleanUnusedDatas();
    }

    ZimoUsedObject<T> mRCAssetObject;
};

// These two give their material the application's own shader of the name that the bundle asks for.

class ZimoAssetBundleMaterialAssetRefData : public ZimoAssetBundleAssetRefData<Material> {
public:
    using ZimoAssetBundleAssetRefData::ZimoAssetBundleAssetRefData;

protected:
    void ObtainDatasFromWWW(const WebRequest& pWWW) override;
};

class ZimoAssetBundleUiAtlasAssetRefData : public ZimoAssetBundleAssetRefData<Atlas> {
public:
    using ZimoAssetBundleAssetRefData::ZimoAssetBundleAssetRefData;

protected:
    void ObtainDatasFromWWW(const WebRequest& pWWW) override;
};

}  // namespace lark
