// A bundle behind a URL: the base of the references to packs and their assets, which the asset manager owns.
#pragma once

#include "dress/assets/ZimoAssetRefData.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/WebRequest.h"

namespace lark {

class ZimoAssetBundleRefData : public ZimoAssetRefData {
public:
    using ZimoAssetRefData::ZimoAssetRefData;

protected:
    void ObtainDatasFromWWW(const WebRequest& pWWW) override {
        ZimoAssetRefData::ObtainDatasFromWWW(pWWW);
        mAssetBundle = pWWW.AsBundle();
    }
    void CleanUnusedDatas() override {
        if (!HasUsingDatas()) mAssetBundle.reset();
    }

    std::shared_ptr<Bundle> mAssetBundle;
};

}  // namespace lark
