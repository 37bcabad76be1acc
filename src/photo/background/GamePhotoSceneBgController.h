// What the photo scene shows behind the heroine: an endless strip of pictures that settles with one of them centred,
// or the live picture of a camera. It lies on the scene manager's object, and the manager switches its mode.
//
// Positions are local to the background root, where the screen is 2 by 2.
#pragma once

#include <deque>

#include "engine/gesture/Gestures.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/system/ScreenOrientation.h"
#include "engine/video/CameraFeed.h"
#include "photo/background/BackgroundImage.h"
#include "photo/background/SceneImageBackground.h"

namespace lark {

class Shader;

class GamePhotoSceneBgController : public Component {
public:
    enum class BackgroundMode { Non, ImageMode, CameraMode, ModeSwitch };
    using Node = const BackgroundImage*;

    // The scene manager hands these over.
    TemplateRef sceneBackgroundObjectPrefab;
    Handle<SceneObject> mBackgroundRootTrans;
    std::shared_ptr<Shader> backCameraShader, frontCameraShader;

    int imageBackgroundPreloadedMaxCountPreSide = 1;
    std::string switchBackgroundAudio;  // when a slot is recycled
    TextureRef backstageTexture;        // shows wherever no picture covers the screen

    BackgroundMode CurrBackgroundMode() const { return mBackgroundMode; }
    void SetCurrBackgroundMode(BackgroundMode mode) { mBackgroundMode = mode; }
    // After the background root has changed its shape.
    void RefitPictures();

    // The strip
    void InitFirstImageBackground();
    void InitPreloadedImageBackground();
    void CleanPreloadedImageBackground();
    void CleanImageBackground();
    Handle<SceneObject> CurrImageBackgroundTrans() const;
    bool BackgroundImageIsUpdated() const {
        return mCurrImageBackground && mCurrImageBackground->BackgroundIsUpdated();
    }
    bool BackgroundImageIsLoading() const { return mCurrImageBackground && mCurrImageBackground->IsLoading(); }
    bool ImageBackgroundIsMoving() const { return mAlignment.IsRunning(); }
    Node GetPrevImageAssetDataNode(Node node) const { return Neighbour(node, -1); }
    Node GetNextImageAssetDataNode(Node node) const { return Neighbour(node, 1); }

    // Moving it. Nothing moves while the strip is put away.
    void MoveImagBackground(Vec3 delta);
    void OnGestureStartDrag();
    void OnGestureDraging(Vec3 offset);
    void OnGestureEndDrag();
    void OnGestureSwip(const SwipeGesture& swipe);
    // Sends it that many slots further to the right.
    void Browse(int slots);

    // The gallery
    void SetImage(std::shared_ptr<ZimoTextureRefData> picture);
    bool AlbumPictureIsProcessing() const { return mAlbumPictureIsProcessing; }
    void SetAlbumPictureIsProcessing(bool processing) { mAlbumPictureIsProcessing = processing; }

    // The camera
    void InitCameraBackground();
    void CleanCameraBackground();
    Handle<SceneObject> CurrCameraBackgroundTrans() const;
    bool CanSwitchCamera() const;
    bool CameraIsSwitching() const { return mCameraIsSwitching; }
    // About x: the front camera's widget rests upside down.
    float CameraRestAngle() const { return mCurrIsForeCamera ? 180 : 0; }
    // Forced, it opens the other camera at once, also where there is only that one.
    Routine SwitchCamera(float pDuration, bool pIsForced);
    void UpdateCameraBackgroundTextureDirection();

    // Turns it about x, easing out.
    static Routine RotateBackground(Handle<SceneObject> object, float pDuration, Vec3 pFromEulerAngle,
                                    Vec3 pToEulerAngle);

protected:
    void LateUpdate() override;
    void OnDestroy() override { CleanImageBackground(); }

private:
    using Slot = std::unique_ptr<SceneImageBackground>;

    Handle<TextureWidget> GenerateWidget(int depth) const;
    Slot GenerateImageBackground(Node node, int depth);
    Node Neighbour(Node node, int step) const;
    Node ChooseFirstImage();
    void AddSlot(Slot slot, int side);
    void Recycle(int side);
    void BeginScroll();
    void StartAlignment();
    Routine AutoAlignImageBackground();
    void Settle();
    Routine SwitchAlbumImage();
    void InsertAtCentre(std::unique_ptr<BackgroundImage> image);
    Routine PrepareNextWebCamTexture(bool pIsForeCamera);
    bool ScreenIsCovered() const;

    BackgroundMode mBackgroundMode = BackgroundMode::Non;
    Handle<TextureWidget> mBackstage;

    std::vector<std::unique_ptr<BackgroundImage>> mImageBackgroundAssetDatas;  // a ring
    std::deque<Slot> mShowedImageBackgrounds;                                  // left to right
    SceneImageBackground* mCurrImageBackground = nullptr;
    bool mStripIsShown = false;
    float mFirstImageBackgroundLimitPosX = 0, mLastImageBackgroundLimitPosX = 0;

    float mImageBackgroundScrollTotalTime = 0, mImageBackgroundScrolledTime = 0;
    float mImageBackgroundScrollTargetDistance = 0;
    float mImageBackgroundScrolledDistance = 0;  // from a resting position
    RoutineHandle mAlignment;
    bool mAllowAutoAlignMove = true;
    bool mGestureCanSwipe = true;

    bool mAlbumPictureIsProcessing = false;
    std::shared_ptr<ZimoTextureRefData> mAlbumTextureData;  // waits to be inserted
    RoutineHandle mAlbumSwitch;

    Handle<TextureWidget> mCameraBackground;
    std::unique_ptr<CameraFeed> mCurrWebCamTexture, mNextWebCamTexture;
    bool mCurrIsForeCamera = false;
    bool mCameraIsSwitching = false;
    std::optional<ScreenOrientation> mCurrScreenOrientation;  // that the widget is set up for
};

}  // namespace lark
