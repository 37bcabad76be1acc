// The scene's life.
#include "photo/GamePhotoSceneManager.h"

#include "core/GameMainController.h"
#include "core/ZimoGlobalDefs.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "engine/ui/WidgetTween.h"
#include "photo/GameScreenshotCapture.h"
#include "photo/background/GamePhotoSceneBgController.h"

namespace lark {
namespace {

using Mode = GamePhotoSceneBgController::BackgroundMode;

// Holds 1 once the tip has been dismissed and 0 when it was last shown.
constexpr const char* kMoveTipKey = "moveBackgroundTip";
constexpr float kBackgroundNearness = 1.5f;

}  // namespace

void GamePhotoSceneManager::SetMainController(Handle<IZimoSceneManagerController> controller) {
    GameSceneManagerBase::SetMainController(controller);
    if (!mGameMainController) return;
    // The root carries place and scale, the inner object the turning. Without a main controller
    // both handles stay empty, which is why the clean-up methods test them.
    mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans();
    mCharacterTrans = mGameMainController->SceneCharacterTrans();
}

void GamePhotoSceneManager::Init() {
    GameSceneManagerBase::Init();
    if (!mGameMainController) return;
    mDressController = ZimoDressController::SharedController();
    // The controller is set up once and kept if Init runs again. It gets its prefab, root and
    // shaders before InitFirstImageBackground is called.
    if (!mBackgroundController) {
        mBackgroundController = Object().GetOrAdd<GamePhotoSceneBgController>();
        mBackgroundController->sceneBackgroundObjectPrefab = sceneBackgroundObjectPrefab;
        mBackgroundController->mBackgroundRootTrans = mBackgroundRootTrans;
        mBackgroundController->backCameraShader = backCameraShader;
        mBackgroundController->frontCameraShader = frontCameraShader;
    }
    // The mode is reset on each Init. While it is Non, SceneIsIdling is false, so the scene takes
    // no touches until a mode is chosen.
    mBackgroundController->SetCurrBackgroundMode(Mode::Non);
    mBackgroundController->InitFirstImageBackground();
    // Takes off any turn that the inner object brings along from elsewhere.
    mCharacterTrans->SetLocalRotation(kNoRotation);
}

void GamePhotoSceneManager::InitSceneElementTypes() {
    GameSceneManagerBase::InitSceneElementTypes();
    mOwnedSceneElementTypes |= SceneElementType::UI | SceneElementType::Content | SceneElementType::Background;
}

// It waits for the first picture, but not for one that will never come.
bool GamePhotoSceneManager::IsSceneReadyForInitialization() {
    if (mBackgroundController && mBackgroundController->BackgroundImageIsLoading()) return false;
    return GameSceneManagerBase::IsSceneReadyForInitialization();
}

void GamePhotoSceneManager::RecordInitSceneInfos() {
    GameSceneManagerBase::RecordInitSceneInfos();
    // Has to run before InitBackground and InitContent, which overwrite the camera's angle and the
    // root's pose. ResumeInitSceneInfos would otherwise put back this scene's own values.
    mCharacterRootOriginPos = mCharacterRootTrans->LocalPosition();
    mCharacterRootOriginRotation = mCharacterRootTrans->LocalRotation();
    mCharacterRootOriginScale = mCharacterRootTrans->LocalScale();
    mOriginFieldOfView = mMainCamera->fieldOfView;
}

void GamePhotoSceneManager::ResumeInitSceneInfos() {
    // The handles are tested because the scene may be left without ever having had a main
    // controller or a camera.
    if (mCharacterRootTrans) {
        mCharacterRootTrans->SetLocalPosition(mCharacterRootOriginPos)
            .SetLocalRotation(mCharacterRootOriginRotation)
            .SetLocalScale(mCharacterRootOriginScale);
    }
    if (mMainCamera) mMainCamera->fieldOfView = mOriginFieldOfView;
    if (mGestureHints) {
        mGestureHints->side = mGestureHintsSide;
        mGestureHints->offset = mGestureHintsOffset;
        // Emptying the handle makes the restoration happen once. Side and offset are both set
        // before Apply, so the row moves in a single step.
        std::exchange(mGestureHints, nullptr)->Apply();
    }
    GameSceneManagerBase::ResumeInitSceneInfos();
}

void GamePhotoSceneManager::InitBackgroundDistance() {
    GameSceneManagerBase::InitBackgroundDistance();
    // Dividing brings the background closer than the base would put it: a distance of 6 becomes 4.
    mBackgroundDistance /= kBackgroundNearness;
}

void GamePhotoSceneManager::InitBackground() {
    // An unset value leaves the camera as it is. The change lasts until ResumeInitSceneInfos
    // restores the recorded angle.
    if (fieldOfView) mMainCamera->fieldOfView = *fieldOfView;
    FitBackground();
    Start(SwitchToImageMode());
}

void GamePhotoSceneManager::FitBackground() {
    // Remembered so that PlayUpdate fits again only when the size differs.
    mFittedScreenSize = Shared<Application>().ScreenSize();
    // Calls the base version by name. The scene's own InitBackground would call back into this
    // method and start SwitchToImageMode again at every change of size.
    GameSceneManagerBase::InitBackground();
    mBackgroundController->RefitPictures();
}

void GamePhotoSceneManager::CleanBackground() {
    // Comes first, so that a mode switch still under way cannot go on working with a background
    // that is being cleaned.
    StopAllRoutines();
    if (mBackgroundController) {
        mBackgroundController->CleanImageBackground();
        mBackgroundController->CleanCameraBackground();
    }
    GameSceneManagerBase::CleanBackground();
}

void GamePhotoSceneManager::InitContent() {
    GameSceneManagerBase::InitContent();
    // Photos are taken at full quality: behind the curtain the renderer gets ready for them, so the first is no slower.
    const glm::ivec2 shot = GameScreenshotCapture::ShotSize();
    // Must be the size that CaptureScreenshot asks for, or the preparation is of no use. Both take
    // it from ShotSize.
    Shared<Graphics>().ExpectCaptures(shot.x, shot.y);
    mCharacterRootTrans->SetActive(true);
    mCharacterTrans->SetActive(true);
    mDressController->UpdateStyleItems(true, true, true);
    // The ordinary idle animation is stopped before UpdateIdleAnimation loads the photo poses.
    mDressController->StopCharacterIdleAnimation(false);
    UpdateIdleAnimation();

    // Place and turn are set in world space, the scale locally. The root is shared with other
    // scenes, so these values rely on RecordInitSceneInfos having saved the old ones.
    mCharacterRootTrans->SetPosition({.09f, -.125f, 0}).SetEuler({0, -3.42f, 0}).SetLocalScale(Vec3(1.2f));
    mCharacterTrans->SetLocalEuler({8, 0, 0});
    // Roomy, for small fingers. It is this scene's alone: elsewhere it would hide her face from the brushes.
    auto& handle = mCharacterRootTrans->Add<CapsuleCollider>();
    handle.center = {0, .32f, .03f};
    handle.radius = .125f;
    handle.height = .74f;
    // Kept so that CleanContent can remove the collider; the root it sits on outlives this scene.
    mCharacterHandle = handle;

    // An effect assigned beforehand wins over the tagged one. Either may be absent or lack a
    // particle system, so mPhotoSceneEffect can stay empty.
    if (!photoSceneEffect) photoSceneEffect = FindWithTag(kSceneEffectTag);
    if (photoSceneEffect) mPhotoSceneEffect = photoSceneEffect->Get<ParticleSystem>();
    if (mPhotoSceneEffect) mPhotoSceneEffect->Stop();
}

void GamePhotoSceneManager::UpdateIdleAnimation() {
    mCharacterIdleAnimPlayer = mCharacterTrans->Get<ZimoRoleIdleAnimationPlayer>();
    // A heroine without this component simply keeps still; CleanContent tests the handle for the
    // same reason.
    if (!mCharacterIdleAnimPlayer) return;
    mCharacterIdleAnimPlayer->SetEnabled(true);
    mCharacterIdleAnimPlayer->UpdateAnimationDatas(GameData::SharedData().CharacterPhotoPoseAnimPlayerData(), true,
                                                   true);
}

void GamePhotoSceneManager::CleanContent() {
    if (mCharacterIdleAnimPlayer) mCharacterIdleAnimPlayer->SetEnabled(true);
    if (mCharacterHandle) mCharacterHandle->Destroy();
    // The inner object's rotation is reset here because ResumeInitSceneInfos restores only the
    // root. Otherwise the tilt of 8 degrees and all two-finger turning would follow her into the
    // next scene.
    if (mCharacterTrans) mCharacterTrans->SetActive(false).SetLocalRotation(kNoRotation);
    if (mCharacterRootTrans) mCharacterRootTrans->SetActive(false);
    mPhotoSceneEffect = nullptr;
    GameSceneManagerBase::CleanContent();
}

void GamePhotoSceneManager::InitUI() {
    GameSceneManagerBase::InitUI();
    mUiRootTrans->SetName("UI Root (2D) - Photo");
    // Only reads the stored flag: with bInit set, the second argument is ignored.
    UpdateMoveBackgroundTips(true, true);
    WireButtons(mUiRootTrans);
    for (const auto& button : mUiRootTrans->GetAllInChildren<IGameUIButtonIdentifier>()) InitButtonSettings(button);
    mCarouselControls = FindWithTag(kCarouselControlsTag);

    using enum ZimoGestureType;
    mGameMainController->GesturePromptResetIcons(SceneId(), {Drag, TwoFingerDrag, Pinch});
    PlaceGestureHints();

    // Hidden until the first tap, which switches it on at the finger's place.
    if (const auto focus = FindWithTag(kFocusEffectTag)) mFocusEffect = focus->SetActive(false).Get<ScaleTween>();
    if (mFocusEffect) mFocusEffect->onFinished.Subscribe(this, &GamePhotoSceneManager::OnFocusEffectFinished);
}

void GamePhotoSceneManager::PlaceGestureHints() {
    const auto place = FindObject(kGestureHintsPlace);
    const auto hints = FindWithTag(kGestureHintsTag);
    // If either anchor is missing the row stays where it is, and mGestureHints stays empty, so
    // there is nothing to restore later.
    if (!place || !place->Get<Anchor>() || !hints || !hints->Get<Anchor>()) return;
    mGestureHints = hints->Get<Anchor>();
    // Saved before the overwrite below; ResumeInitSceneInfos reads these two fields.
    mGestureHintsSide = mGestureHints->side;
    mGestureHintsOffset = mGestureHints->offset;
    const Anchor& there = *place->Get<Anchor>();
    mGestureHints->side = there.side;
    mGestureHints->offset = there.offset;
    mGestureHints->Apply();
}

void GamePhotoSceneManager::InitButtonSettings(const Handle<IGameUIButtonIdentifier>& button) {
    // Keeps handles to the three buttons that the scene has to reach later. The others have been
    // wired already and need none.
    switch (button->ButtonId()) {
        case GameButtonId::Photo_ModeSwitch: mModeSwitchButton = button.As<GameUISwitchSpriteIDButton>(); break;
        case GameButtonId::Photo_ImageAlbum: mImageAlbumButton = button.As<GameUISpriteIDButton>(); break;
        case GameButtonId::Photo_CameraSwitch: mCameraSwitchButton = button.As<GameUISpriteIDButton>(); break;
        default: break;
    }
}

void GamePhotoSceneManager::UpdateMoveBackgroundTips(bool bInit, bool bActive) {
    if (!mMoveBackgroundTips) mMoveBackgroundTips = FindWithTag(kMoveTipTag);
    if (!mMoveBackgroundTips) return;
    if (bInit) {
        mMoveBackgroundFlags = Shared<Preferences>().GetInt(kMoveTipKey);
        // Only 1 hides the tip; any other value leaves it as the scene has it.
        if (mMoveBackgroundFlags == 1) mMoveBackgroundTips->SetActive(false);
        return;
    }
    // Each finished carousel drag comes here with bActive false, so the flag becomes 1 and the tip
    // stays away on later visits.
    Shared<Preferences>().SetInt(kMoveTipKey, bActive ? 0 : 1);
    GameData::SharedData().SaveRecord();
    mMoveBackgroundTips->SetActive(bActive);
}

void GamePhotoSceneManager::PlayStart() {
    GameSceneManagerBase::PlayStart();
    PlaySceneMusic(GameBgMusicType::PhotoAndStoreScene);
    mIsDressedEffectIsShowed = true;
}

void GamePhotoSceneManager::PlayUpdate() {
    GameSceneManagerBase::PlayUpdate();
    // The screen can change size while the scene plays, for instance when the device is turned or
    // a window is resized.
    if (mFittedScreenSize != Shared<Application>().ScreenSize()) FitBackground();
    mBackgroundController->UpdateCameraBackgroundTextureDirection();
}

void GamePhotoSceneManager::PlayEnd() {
    // With no mode the scene is no longer idle, so touches are refused and ProcessBackEvent leaves
    // the back key to others.
    mBackgroundController->SetCurrBackgroundMode(Mode::Non);
    GameSceneManagerBase::PlayEnd();
}

bool GamePhotoSceneManager::SceneIsIdling() const {
    const GamePhotoSceneBgController& background = *mBackgroundController;
    const Mode mode = background.CurrBackgroundMode();
    // A choice between modes, a picture on its way from the album or a change of camera all count
    // as busy.
    return mode != Mode::Non && mode != Mode::ModeSwitch && !background.AlbumPictureIsProcessing() &&
           !background.CameraIsSwitching();
}

// The order matters: IsPlaying is asked first, and SceneIsIdling, which uses the background
// controller without testing it, last.
bool GamePhotoSceneManager::AllowUITouch() { return IsPlaying() && !mScreenshotIsProcessing && SceneIsIdling(); }

bool GamePhotoSceneManager::AllowSceneTouch() { return AllowUITouch() && GameSceneManagerBase::AllowSceneTouch(); }

bool GamePhotoSceneManager::ProcessBackEvent() {
    if (GameSceneManagerBase::ProcessBackEvent()) return true;
    // The back key is used up for as long as a shot is being processed, even if there is no
    // capture object to pass it to, so the scene cannot be left halfway through.
    if (mScreenshotIsProcessing) {
        if (mGameScreenshotCapture) mGameScreenshotCapture->ProcessBackEvent();
        return true;
    }
    // Non means that the scene has not fully begun or is already ending, so no move to the map is
    // started from here.
    if (!mBackgroundController || mBackgroundController->CurrBackgroundMode() == Mode::Non) return false;
    EnterGameScene(GameSceneId::Map);
    return true;
}

}  // namespace lark
