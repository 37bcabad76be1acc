// One slot of the photo carousel: a widget that loads its image and holds one use of it. The controller owns it, and
// the widget's object goes with it.
#pragma once

#include "engine/ui/TextureWidget.h"

namespace lark {

class BackgroundImage;

class SceneImageBackground {
public:
    // The host runs the loading. Without an image the slot stays empty.
    SceneImageBackground(Component& host, Handle<TextureWidget> widget, const BackgroundImage* node);
    SceneImageBackground(const SceneImageBackground&) = delete;
    ~SceneImageBackground();

    const Handle<TextureWidget>& UiBackground() const { return mUiBackground; }
    SceneObject& Object() const { return mUiBackground->Object(); }
    const BackgroundImage* LinkedAssetDataNode() const { return mLinkedAssetDataNode; }
    bool BackgroundIsUpdated() const { return mUiBackground && mUiBackground->texture; }
    bool IsLoading() const { return mLoading.IsRunning(); }

    void SwitchLinkedAssetDataNode(const BackgroundImage* node);
    // Gives the image back, or stops waiting for it.
    void CleanBackground();

private:
    Routine LoadBackgroundTexture();
    void UpdateBackgroundTexture();

    Component& mPhotoBgController;
    Handle<TextureWidget> mUiBackground;
    const BackgroundImage* mLinkedAssetDataNode = nullptr;
    bool mIsCleaned = true;  // false while it holds a use
    RoutineHandle mLoading;
};

}  // namespace lark
