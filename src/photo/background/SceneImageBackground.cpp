#include "photo/background/SceneImageBackground.h"

#include "core/GameMainController.h"
#include "core/ZimoGlobalDefs.h"
#include "engine/system/Log.h"
#include "photo/background/BackgroundImage.h"

namespace lark {

SceneImageBackground::SceneImageBackground(Component& host, Handle<TextureWidget> widget, const BackgroundImage* node)
    : mPhotoBgController(host), mUiBackground(std::move(widget)) {
    SwitchLinkedAssetDataNode(node);
}

SceneImageBackground::~SceneImageBackground() {
    CleanBackground();
    if (mUiBackground) Object().Destroy();
}

void SceneImageBackground::SwitchLinkedAssetDataNode(const BackgroundImage* node) {
    if (node == mLinkedAssetDataNode) return;
    CleanBackground();
    mLinkedAssetDataNode = node;
    if (node) mLoading = mPhotoBgController.Start(LoadBackgroundTexture());
}

Routine SceneImageBackground::LoadBackgroundTexture() {
    co_await mLinkedAssetDataNode->Download();
    UpdateBackgroundTexture();
    GameMainController::SharedController()->RequestCleanAssets();
}

void SceneImageBackground::UpdateBackgroundTexture() {
    if (!mUiBackground) return;
    const TextureRef texture = mLinkedAssetDataNode->Use();
    if (!texture) {
        return Log::Warning("SceneImageBackground->UpdateBackgroundTexture: no picture in {}",
                            mLinkedAssetDataNode->Data().Url());
    }
    mIsCleaned = false;
    mUiBackground->texture = texture;
    Object().SetName(texture->Name());
    ZimoGlobalDefs::NormalizeUITextureUVRect(*mUiBackground, false);
}

void SceneImageBackground::CleanBackground() {
    mLoading.Stop();
    if (std::exchange(mIsCleaned, true)) return;
    if (mUiBackground) mUiBackground->texture = nullptr;
    mLinkedAssetDataNode->Unuse();
    mLinkedAssetDataNode->Data().CleanAllUnusedDatas();
}

}  // namespace lark
