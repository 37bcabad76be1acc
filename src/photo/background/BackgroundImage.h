// One entry of the photo carousel: a background of the dress packs, or a picture from the gallery. The carousel's
// controller owns it.
#pragma once

#include "dress/assets/ZimoAssetBundleAssetRefData.h"
#include "dress/assets/ZimoTextureRefData.h"

namespace lark {

class BackgroundImage {
public:
    explicit BackgroundImage(ZimoAssetBundleAssetRefData<Texture>& bundled) : mBundled(&bundled) {}
    explicit BackgroundImage(std::shared_ptr<ZimoTextureRefData> picked) : mPicked(std::move(picked)) {}

    ZimoAssetRefData& Data() const { return mPicked ? static_cast<ZimoAssetRefData&>(*mPicked) : *mBundled; }

    // Ends when it is loaded, at once if it is already, or when it has turned out that it cannot be.
    Wait Download() const {
        return Until([this] { return Data().IsDownloaded(); }, Wait::Moment::EndOfFrame);
    }
    // None, and no use is counted, unless it is loaded and a picture.
    TextureRef Use() const { return mPicked ? mPicked->UseTexture() : mBundled->UseAsset(); }
    void Unuse() const { mPicked ? mPicked->UnuseTexture() : mBundled->UnuseAsset(); }

private:
    ZimoAssetBundleAssetRefData<Texture>* mBundled = nullptr;  // the asset manager's
    std::shared_ptr<ZimoTextureRefData> mPicked;
};

}  // namespace lark
