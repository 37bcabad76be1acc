// What the buttons do.
#include "photo/GamePhotoSceneManager.h"
#include "core/GameMainController.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/ui/Localization.h"
#include "photo/background/GamePhotoSceneBgController.h"
#include "platform/GamePluginManager.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {
namespace {

using Mode = GamePhotoSceneBgController::BackgroundMode;

constexpr float kFlipSeconds = 2;  // away and back

// One half of a flip, which takes half its time. The old picture turns to 90 degrees, where it is
// edge on, and the new one turns from there.
Routine Tilt(Handle<SceneObject> picture, float from, float to) {
    return GamePhotoSceneBgController::RotateBackground(std::move(picture), kFlipSeconds / 2, {from, 0, 0}, {to, 0, 0});
}

// A button that is not set is passed over.
void Show(const Handle<Component>& button, bool show) {
    if (button) button->Object().SetActive(show);
}

// One known device name, back or fore, is enough, provided that the platform reports a camera as
// available.
bool HasCamera() {
    const GamePluginManager& plugins = GamePluginManager::ShareManager();
    return ZimoPlatformSpecialSettings::CameraDeviceIsAvailable() &&
           !(plugins.BackWebCamDeviceName().empty() && plugins.ForeWebCamDeviceName().empty());
}

}  // namespace

// Handles the buttons of this scene and leaves all others to the base class, whose answer it
// returns. Switches are started as routines and not waited for, so true means that the press was
// taken and not that its effect is complete.
bool GamePhotoSceneManager::ProcessButtonClick(IGameUIButtonIdentifier& button) {
    GamePhotoSceneBgController& background = *mBackgroundController;
    switch (button.ButtonId()) {
        case GameButtonId::Common_Next: EnterGameScene(GameSceneId::SelectPlace); break;
        case GameButtonId::Common_Back: EnterGameScene(GameSceneId::Main); break;
        case GameButtonId::Common_Shoot: Shoot(); break;
        case GameButtonId::Common_Effect: ShowDressEffect(); break;
        case GameButtonId::Photo_Effect: photoSceneEffectController(); break;
        // During a switch the mode is ModeSwitch, which fits neither condition, so a press in the
        // middle of a flip does nothing.
        case GameButtonId::Photo_ModeSwitch:
            if (background.CurrBackgroundMode() == Mode::CameraMode) Start(SwitchToImageMode());
            if (background.CurrBackgroundMode() == Mode::ImageMode) SwitchToCameraMode();
            break;
        case GameButtonId::Photo_CameraSwitch: Start(background.SwitchCamera(kFlipSeconds, false)); break;
        case GameButtonId::Photo_ImageAlbum: SelectImageFromAlbum(); break;
        case GameButtonId::Photo_ImagePrev: background.Browse(-1); break;
        case GameButtonId::Photo_ImageNext: background.Browse(1); break;
        default: return GameSceneManagerBase::ProcessButtonClick(button);
    }
    return true;
}

// Flips to the image background, from the camera or from no background at all. ModeSwitch serves
// as a lock: it is set before the first tilt and gives way to ImageMode at the end, so a second
// call in between returns early.
Routine GamePhotoSceneManager::SwitchToImageMode() {
    // The background is built a frame before the UI whose buttons this shows and hides.
    co_await Until([this] { return bool(mUiRootTrans); }, Wait::Moment::EndOfFrame);
    GamePhotoSceneBgController& background = *mBackgroundController;
    // Read after the wait, during which another switch may have begun.
    const Mode before = background.CurrBackgroundMode();
    if (before == Mode::ModeSwitch) co_return;
    background.SetCurrBackgroundMode(Mode::ModeSwitch);
    Show(mCameraSwitchButton, false);
    if (before == Mode::CameraMode) {
        // The camera picture may rest at an angle other than 0, so the tilt starts from there.
        co_await Tilt(background.CurrCameraBackgroundTrans(), background.CameraRestAngle(), 90);
        // Removed only now that it is edge on; earlier it would vanish in plain sight.
        background.CleanCameraBackground();
    }
    // Must come before the tilt, which asks for the transform of this background.
    background.InitPreloadedImageBackground();
    co_await Tilt(background.CurrImageBackgroundTrans(), 90, 0);

    ShowCarouselControls(true);
    background.SetCurrBackgroundMode(Mode::ImageMode);
    if (mModeSwitchButton) mModeSwitchButton->SetIsOn(true);
}

// Without permission this only asks for it. LateUpdate takes up the switch once the grant has
// come.
void GamePhotoSceneManager::SwitchToCameraMode() {
    if (!HasPermissions()) return RequestCameraPermissions();
    Start(SwitchToCameraModeCoroutine());
}

void GamePhotoSceneManager::LateUpdate() {
    if (TakeGrant()) Start(SwitchToCameraModeCoroutine());
}

// The way back from SwitchToImageMode. Both early returns come before the mode is changed or a
// control hidden, so the image background stays usable when there is no camera.
Routine GamePhotoSceneManager::SwitchToCameraModeCoroutine() {
    co_await EndOfFrame();
    GamePhotoSceneBgController& background = *mBackgroundController;
    // The child may have left, or pressed again, while the permission was being asked.
    if (background.CurrBackgroundMode() != Mode::ImageMode) co_return;
    if (!HasCamera()) {
        co_await GamePluginManager::ShareManager().AlertViewShow(Localize("txt_prompt_title_info"),
                                                                 Localize("txt_prompt_info_camera_not_available"),
                                                                 Localize("txt_prompt_button_ok"));
        co_return;
    }
    // From here on, presses of the mode button are ignored until CameraMode is set below.
    background.SetCurrBackgroundMode(Mode::ModeSwitch);
    ShowCarouselControls(false);
    co_await Tilt(background.CurrImageBackgroundTrans(), 0, 90);
    background.CleanPreloadedImageBackground();
    background.InitCameraBackground();
    co_await background.SwitchCamera(kFlipSeconds, true);

    // Shown only if there is another camera to switch to, and only after the flip.
    Show(mCameraSwitchButton, background.CanSwitchCamera());
    background.SetCurrBackgroundMode(Mode::CameraMode);
    if (mModeSwitchButton) mModeSwitchButton->SetIsOn(false);
}

void GamePhotoSceneManager::ShowCarouselControls(bool show) {
    Show(mImageAlbumButton, show);
    if (mCarouselControls) mCarouselControls->SetActive(show);
}

// Marks the album picture as being processed until the callback delivers it. The picker also gets
// the button's position on the screen, or 0, 0 if the button or a camera for its layer is missing.
void GamePhotoSceneManager::SelectImageFromAlbum() {
    mBackgroundController->SetAlbumPictureIsProcessing(true);
    Vec2 position{0};
    if (mImageAlbumButton) {
        const SceneObject& button = mImageAlbumButton->Object();
        if (const auto camera = Camera::ForLayer(button.Layer()))
            position = camera->WorldToScreenPoint(button.Position());
    }
    Start(GamePluginManager::ShareManager().PhotoAlbumPickImage(
        position, [this](auto picture) { ImageBackgroundPickedFromPhotoAlbum(std::move(picture)); }));
}

void GamePhotoSceneManager::ImageBackgroundPickedFromPhotoAlbum(std::shared_ptr<ZimoTextureRefData> picture) {
    mBackgroundController->SetImage(std::move(picture));
    // Cleared only after SetImage, so the mark covers the change of the picture too.
    mBackgroundController->SetAlbumPictureIsProcessing(false);
}

// The capture object doubles as a lock: while it exists, further presses are ignored, and
// OnScreenshotProcessFinished lets go of it. If it cannot be created, the processing flag stays as
// it was and the next press tries again.
void GamePhotoSceneManager::Shoot() {
    if (mGameScreenshotCapture) return;
    mGameScreenshotCapture = GameScreenshotCapture::Create(screenshotCaptureObjectPrefabName);
    if (!mGameScreenshotCapture) return;
    mGameScreenshotCapture->onScreenshotProcessFinished.Subscribe(this,
                                                                  &GamePhotoSceneManager::OnScreenshotProcessFinished);
    mScreenshotIsProcessing = true;
}

void GamePhotoSceneManager::OnScreenshotProcessFinished() {
    mGameScreenshotCapture = nullptr;
    mGameMainController->RequestCleanAssets();
    mScreenshotIsProcessing = false;
}

// Alternates between two effects: while the flag is false a press shows the dressed effect, and
// the next one the suit effect.
void GamePhotoSceneManager::ShowDressEffect() {
    if (mIsDressedEffectIsShowed) {
        mDressController->DressShowPhotoSuitEffect();
    } else {
        mDressController->DressShowPhotoDressedEffect();
    }
    mIsDressedEffectIsShowed = !mIsDressedEffectIsShowed;
}

// Restarts the effect rather than toggling it: one that is playing is stopped first, and Play
// follows in either case.
void GamePhotoSceneManager::photoSceneEffectController() {
    if (!mPhotoSceneEffect) return;
    const bool playing = mPhotoSceneEffect->IsPlaying();
    Log::Warning("photoSceneEffectController: playing {}, stopped {}", playing, !playing);
    if (playing) mPhotoSceneEffect->Stop();
    Log::Warning("photoSceneEffectController");
    mPhotoSceneEffect->Play();
}

}  // namespace lark
