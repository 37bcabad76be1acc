// The photo scene: the child moves, scales and turns the heroine before a picture or the camera, and shoots. The main
// controller owns it.
#pragma once

#include "core/scene/GameSceneManagerBase.h"
#include "core/widgets/GameUISpriteIDButton.h"
#include "engine/ui/Layout.h"
#include "photo/GameScreenshotCapture.h"

namespace lark {

class Collider;
class GamePhotoSceneBgController;
class ParticleSystem;
class ScaleTween;
class Shader;
class ZimoDressController;
class ZimoRoleIdleAnimationPlayer;
class ZimoTextureRefData;

class GamePhotoSceneManager : public GameSceneManagerBase, public PermissionReceiver {
public:
    static constexpr const char* kMoveTipTag = "Tips_MoveBackground";
    static constexpr const char* kFocusEffectTag = "Photo_Focus_Effect";
    static constexpr const char* kSceneEffectTag = "Scene_Character_ParticleEffect";
    static constexpr const char* kCarouselControlsTag = "Photo_Carousel_Controls";  // hidden in camera mode
    // An anchor of the scene's UI to which the shared row of gesture hints moves while the scene plays: at the top
    // left they would cover her head on narrow screens.
    static constexpr const char* kGestureHintsPlace = "Gesture Hints Place";
    static constexpr const char* kGestureHintsTag = "UIPanel_GestureIcon";

    GamePhotoSceneManager() : PermissionReceiver({AndroidPermissionsWrapper::kCamera}) {}

    std::shared_ptr<Shader> backCameraShader, frontCameraShader;
    std::string screenshotCaptureObjectPrefabName = GameScreenshotCapture::kTemplateName;
    Handle<SceneObject> photoSceneEffect;  // none: the heroine's own particles, found by their tag
    std::optional<float> fieldOfView;      // of the main camera, for as long as the scene lasts

    void SetMainController(Handle<IZimoSceneManagerController> controller) override;
    bool ProcessBackEvent() override;
    bool SceneIsIdling() const;

protected:
    void Init() override;
    void InitSceneElementTypes() override;
    bool IsSceneReadyForInitialization() override;
    void RecordInitSceneInfos() override;
    void ResumeInitSceneInfos() override;
    void InitBackgroundDistance() override;
    void InitBackground() override;
    void CleanBackground() override;
    void InitContent() override;
    void CleanContent() override;
    void InitUI() override;
    void PlayStart() override;
    void PlayUpdate() override;
    void PlayEnd() override;
    void LateUpdate() override;

    bool AllowUITouch() override;
    bool ProcessButtonClick(IGameUIButtonIdentifier& button) override;

    void InitSceneGestureTypes() override;
    void InitSceneGestureMaps() override;
    bool AllowSceneTouch() override;
    bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
    bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
    bool ProcessSceneTwoFingerDragAfterBase(const DragGesture& gesture) override;
    bool ProcessScenePinchAfterBase(const PinchGesture& gesture) override;
    bool ProcessSceneSwipeAfterBase(const SwipeGesture& gesture) override;

private:
    void FitBackground();
    void UpdateIdleAnimation();
    void InitButtonSettings(const Handle<IGameUIButtonIdentifier>& button);
    void UpdateMoveBackgroundTips(bool bInit, bool bActive);
    void PlaceGestureHints();

    // Buttons
    Routine SwitchToImageMode();
    void SwitchToCameraMode();
    Routine SwitchToCameraModeCoroutine();
    void ShowCarouselControls(bool show);
    void SelectImageFromAlbum();
    void ImageBackgroundPickedFromPhotoAlbum(std::shared_ptr<ZimoTextureRefData> picture);
    void Shoot();
    void OnScreenshotProcessFinished();
    void ShowDressEffect();
    void photoSceneEffectController();

    // Gestures
    void OnFocusEffectFinished();
    void DragCharacter(const DragGesture& gesture);
    void DragCarousel(const DragGesture& gesture);
    void EndCarouselDrag();
    Handle<SceneObject> ObjectAt(Vec2 screenPosition) const;
    Vec3 PointUnder(Vec2 screenPosition, const SceneObject& planeOf) const;

    Handle<GamePhotoSceneBgController> mBackgroundController;
    Handle<ZimoDressController> mDressController;
    Handle<SceneObject> mCharacterRootTrans, mCharacterTrans;
    Handle<ZimoRoleIdleAnimationPlayer> mCharacterIdleAnimPlayer;
    Handle<Collider> mCharacterHandle;  // what a finger takes her by
    Vec3 mCharacterRootOriginPos{0}, mCharacterRootOriginScale{1};
    Quat mCharacterRootOriginRotation = kNoRotation;
    float mOriginFieldOfView = 0;
    Vec2 mFittedScreenSize{0};

    Handle<SceneObject> mMoveBackgroundTips, mCarouselControls;
    Handle<Anchor> mGestureHints;
    Vec2 mGestureHintsSide{0}, mGestureHintsOffset{0};  // where the row stands elsewhere
    int mMoveBackgroundFlags = 0;
    Handle<GameUISpriteIDButton> mImageAlbumButton, mCameraSwitchButton;
    Handle<GameUISwitchSpriteIDButton> mModeSwitchButton;
    Handle<ScaleTween> mFocusEffect;
    Handle<ParticleSystem> mPhotoSceneEffect;
    bool mIsDressedEffectIsShowed = false;  // then the suit effect is next

    Handle<GameScreenshotCapture> mGameScreenshotCapture;
    bool mScreenshotIsProcessing = false;

    Vec3 mHitPointPos{0}, mHitPointOffset{0};
    bool mIsDragCharacter = false;  // of the latest drag, so that the swipe that follows it knows too
    bool mIsDraggingCarousel = false;
};

}  // namespace lark
