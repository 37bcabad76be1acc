// A picture file behind a URL, such as one picked from the gallery. Whoever asked for the picture owns it.
#pragma once

#include "dress/assets/ZimoAssetRefData.h"
#include "dress/assets/ZimoUsedObject.h"
#include "engine/assets/WebRequest.h"
#include "engine/render/Texture.h"

namespace lark {

class ZimoTextureRefData : public ZimoAssetRefData {
public:
    using ZimoAssetRefData::ZimoAssetRefData;

    // None, and no use is counted, before the download or when the file is no picture.
    TextureRef UseTexture() { return mRCTexture.Use(); }
    void UnuseTexture() { mRCTexture.Unuse(); }

protected:
    void ObtainDatasFromWWW(const WebRequest& pWWW) override {
        ZimoAssetRefData::ObtainDatasFromWWW(pWWW);
        mRCTexture.Hold(pWWW.AsTexture());
    }
    bool HasUsingDatas() const override { return mRCTexture.IsUsed(); }
    void CleanUnusedDatas() override { mRCTexture.DropIfUnused(); }

private:
    ZimoUsedObject<Texture> mRCTexture;
};

}  // namespace lark
