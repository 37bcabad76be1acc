// The scene's life: set-up, play states and clean-up.
#include "dress/scene/GameDressSceneManager.h"

#include "core/GameMainController.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "core/anim/ZimoSceneObjectShadow.h"
#include "dance/score/GameScoreManager.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "dress/scene/GameCharacterAutoYaw.h"
#include "dress/widgets/GameDressColorController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/TextureWidget.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {
namespace {

// Poses without audio are skipped, so an index into the result is not an index into the poses.
// SpecialAnimDatas must not be null.
std::vector<AudioClipRef> LoadVoices(const ZimoRoleIdleAnimPlayerData& poses) {
    std::vector<AudioClipRef> voices;
    for (const IdleAnimRef& pose : *poses.SpecialAnimDatas) {
        if (pose->AnimAudioData) voices.push_back(Load<AudioClip>(pose->AnimAudioData->AudioResourceName));
    }
    return voices;
}

}  // namespace

// The base goes first because mGameMainController is read right after it. Without a main
// controller the character handles are left as they were, and InitContent uses them unchecked.
void GameDressSceneManager::SetMainController(Handle<IZimoSceneManagerController> controller) {
    GameSceneManagerBase::SetMainController(std::move(controller));
    if (!mGameMainController) return;
    mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans();
    mCharacterTrans = mGameMainController->SceneCharacterTrans();
}

// Fetches the shared objects that most other methods here use without a check, so it has to run
// before them.
void GameDressSceneManager::Init() {
    GameSceneManagerBase::Init();
    mDressController = ZimoDressController::SharedController();
    mDressAssetManager = &ZimoDressAssetManager::SharedManager();
    mData = &GameData::SharedData();
    mDressColorController = &GameDressColorController::SharedController();
    // The first use reads the score tables, which is best done behind the curtain.
    GameScoreManager::SharedScore();
    // Needs mData, set above.
    mVoices = LoadVoices(*mData->CharacterDressPoseAnimPlayerData());
}

void GameDressSceneManager::InitSceneElementTypes() {
    GameSceneManagerBase::InitSceneElementTypes();
    mOwnedSceneElementTypes |= SceneElementType::UI | SceneElementType::Content | SceneElementType::Background;
}

// The basic clothes have to be there because InitContent dresses her straight away.
bool GameDressSceneManager::IsSceneReadyForInitialization() {
    return mDressController->AllBasicDressPrepareIsReady() && GameSceneManagerBase::IsSceneReadyForInitialization();
}

// PlayEnd sends both panels out, and the scene stays until they are hidden, so CleanUI does not
// cut their transitions short.
bool GameDressSceneManager::IsSceneReadyForExit() {
    return GameSceneManagerBase::IsSceneReadyForExit() && mIconPanel.IsHided() && mCategoryBar.IsHided();
}

void GameDressSceneManager::InitBackgroundDistance() {
    GameSceneManagerBase::InitBackgroundDistance();
    // Two thirds of what the base worked out: 15 becomes 10.
    mBackgroundDistance /= 1.5f;
}

void GameDressSceneManager::InitBackground() {
    GameSceneManagerBase::InitBackground();
    // Wider than the view and set to the right, since the content steps aside to the left for the wardrobe.
    mBackground = GenerateBackgroundUiTexture({1.2f, 1, 1}, 0, nullptr, backgroundResourceName);
    if (mBackground) mBackground->Object().SetLocalPosition({.1f, 0, 0});
    // Measured only once the backdrop has its place, since Fit later holds the edges to these
    // values. At .9, a backdrop 10 units high counts as 9.
    mBackgroundEdges.Measure(mMainCamera, mBackground, .9f);
}

void GameDressSceneManager::CleanBackground() {
    if (mBackground) mBackground->Object().Destroy();
    // With the handle cleared, a second call skips the destruction.
    mBackground = nullptr;
    GameSceneManagerBase::CleanBackground();
}

void GameDressSceneManager::InitContent() {
    GameSceneManagerBase::InitContent();
    mCharacterRootTrans->SetActive(true);
    mCharacterTrans->SetActive(true);
    mDressController->UpdateStyleItems(true, true, true);
    mDressController->StopCharacterIdleAnimation(false);

    mCharacterRootTrans->SetLocalPosition({0, -.05f, 0}).SetLocalScale(Vec3(1));
    // CleanContent leaves the component on the character, so a later visit finds it again instead
    // of adding another.
    mCharacterAutoYaw = mCharacterRootTrans->GetOrAdd<GameCharacterAutoYaw>();
    mCharacterAutoYaw->SetEnabled(true);
    mCharacterAutoYaw->xawAmount = 6.5f;
    // Comes after the root's position and scale are set, as it reads both: the place on the screen
    // gives the yaw, the scale the tilt.
    MakeCharacterFaceToCamera();
    mRoleShadow = mCharacterRootTrans->GetInChildren<ZimoSceneObjectShadow>();
    if (mRoleShadow) mRoleShadow->Object().SetLocalPosition({0, -.01f, 0});
}

// Puts the main controller's character back to a neutral state: inactive, unturned, at the origin
// and at scale 1. The checks let it run even if set-up never got as far as filling the handles.
void GameDressSceneManager::CleanContent() {
    // A focus still running would go on turning the figure and undo the reset below.
    mFocus.Stop();
    if (mDressController) mDressController->StopCharacterIdleAnimation(true);
    if (mCharacterTrans) mCharacterTrans->SetActive(false).SetLocalRotation(kNoRotation);
    if (mCharacterRootTrans) mCharacterRootTrans->SetActive(false).SetLocalPosition(Vec3(0)).SetLocalScale(Vec3(1));
    if (mCharacterAutoYaw) mCharacterAutoYaw->xawAmount = 0;
    if (mRoleShadow) mRoleShadow->Object().SetLocalPosition(Vec3(0));
    GameSceneManagerBase::CleanContent();
}

void GameDressSceneManager::InitUI() {
    GameSceneManagerBase::InitUI();
    // Without a UI root the panels are never bound.
    if (!mUiRootTrans) return;
    mUiRootTrans->SetName("UI Root (2D) - Dress");
    mNeedMatchedUIAtlas = ZimoPlatformSpecialSettings::LoadResourceMatchDevice<Atlas>(needMatchedUIAtlasResourceName);
    // Only sprites without an atlas of their own get this one. Inactive ones are included, or they
    // would have none when shown later.
    for (const auto& sprite : mUiRootTrans->GetAllInChildren<SpriteWidget>(Inactive::Include)) {
        if (!sprite->atlas) sprite->atlas = mNeedMatchedUIAtlas;
    }
    InitPanels();
    WireButtons(mUiRootTrans);
    mDressColorController->Init();
    // EnableDressColorSlider brings it in once the first icons are there and a worn garment can be
    // recoloured.
    DisableDressColorSlider();
}

// Empties both panels before the base cleans up the UI around them. Passing null also releases the
// icon atlases.
void GameDressSceneManager::CleanUI() {
    SwitchUiDressIconButtons(nullptr);
    mCategoryBar.Clear();
    GameSceneManagerBase::CleanUI();
}

void GameDressSceneManager::PlayStart() {
    GameSceneManagerBase::PlayStart();
    PlaySceneMusic(GameBgMusicType::DressUpScene);
    // Without the reset, a new visit would carry on from an old step.
    mSteps.Reset();
    SwitchDressUICategoryStep(true);
}

// Where there is no further step in that direction the scene is left, forward to MakeUp or back to
// Map. Otherwise the first category of the new step is opened, with a reload because the buttons
// on the bar belong to the step.
void GameDressSceneManager::SwitchDressUICategoryStep(bool forward) {
    if (!mSteps.Switch(forward)) return EnterGameScene(forward ? GameSceneId::MakeUp : GameSceneId::Map);
    mCurrUICategoryData = mSteps.FirstCategory();
    mPlayStatus = PlayStatus::DressIconPrepare;
    UpdateDressPanel(true);
    UpdateIdleAnimation();
}

// The handlers only ask for something and set a status; the work is finished here once the assets
// are ready. Every branch that finishes a preparation leads back to DressPlay, the one status in
// which touches are taken.
void GameDressSceneManager::PlayUpdate() {
    switch (mPlayStatus) {
        case PlayStatus::DressPrepare:
            if (mDressController->AllWillAddedStyleItemsIsReady()) FinishDressPrepare();
            break;
        case PlayStatus::DressIconPrepare:
            // The atlases may be ready long before the panels are out, so both are awaited.
            // Refilling earlier would change the icons before the child's eyes. The bar matters
            // only on a reload, as otherwise it stays in view.
            if (mDressController->UiCategoryIconUiAtlasesIsReady(mCurrUICategoryData) &&
                (!mUICategoryPanelShouldReload || mCategoryBar.IsHided()) && mIconPanel.IsHided()) {
                FinishDressIconPrepare();
            }
            break;
        case PlayStatus::DressSkinSwitch:
            if (!mDressController->AllWillSwitchSkinItemsIsReady()) break;
            // The new skin is applied before the purge, so that the old one is no longer in use by
            // then.
            mDressController->UpdateDressSkin();
            mGameMainController->RequestCleanAssets();
            EnableDressColorSlider();
            mPlayStatus = PlayStatus::DressPlay;
            break;
        case PlayStatus::DressPlay: MakeCharacterFaceToCamera(); break;
        case PlayStatus::None: break;
    }
}

// The clothes are changed first, because all that follows depends on what she wears now: the
// purge, the colours to drop, the item for the slider and the idle animation.
void GameDressSceneManager::FinishDressPrepare() {
    mDressController->UpdateStyleItems(true, false, true);
    mGameMainController->RequestCleanAssets();
    mDressColorController->RemoveUnusedStyleItemColors();
    EnableDressColorSlider();
    UpdateIdleAnimation();
    AutoFocusSceneContent();
    mPlayStatus = PlayStatus::DressPlay;
}

void GameDressSceneManager::FinishDressIconPrepare() {
    // Set before any transition starts, since OnDressCategoryPanelAppeared brings the icons in
    // only during DressPlay.
    mPlayStatus = PlayStatus::DressPlay;
    SwitchUiDressIconButtons(mCurrUICategoryData);
    // Both flags are read and cleared together, so neither leaks into the next change. A refresh
    // is dropped on a reload, where the rebuilt bar already has the right selection.
    const bool refresh = std::exchange(mUICategoryPanelShouldRefresh, false);
    if (std::exchange(mUICategoryPanelShouldReload, false)) {
        SwitchDressUiCategoryButtons();
        // The icons are filled by now but stay hidden; OnDressCategoryPanelAppeared shows them
        // when the bar is in.
        mCategoryBar.Transition()->Appear();
    } else {
        if (refresh) RefreshCategoryItems();
        mIconPanel.Transition()->Appear();
    }
    // May be called this early because the activation itself waits for the icon panel.
    EnableDressColorSlider();
    AutoFocusSceneContent();
}

// A second call does nothing. The status None makes PlayUpdate idle, so the panels sent out by
// UpdateDressPanel stay out. The popular value is taken from the clothes she has on at the end.
void GameDressSceneManager::PlayEnd() {
    if (!IsPlaying()) return;
    mCurrUICategoryData = nullptr;
    mSteps.Reset();
    mPlayStatus = PlayStatus::None;
    UpdateDressPanel(true);
    UpdatePopularValue();
    GameSceneManagerBase::PlayEnd();
}

void GameDressSceneManager::UpdateIdleAnimation() {
    if (const auto player = mCharacterTrans->Get<ZimoRoleIdleAnimationPlayer>())
        player->UpdateAnimationDatas(mData->CharacterDressPoseAnimPlayerData(), true, true);
}

// One entry for each worn item, so a category with two of them is listed twice.
void GameDressSceneManager::UpdatePopularValue() {
    std::vector<std::string> categories;
    for (const auto& [name, item] : mDressController->CurrStyleItemDatas()) categories.push_back(item->Category());
    mData->UpdateDressPopularValue(categories);
}

bool GameDressSceneManager::AllowUITouch() {
    return mPlayStatus == PlayStatus::DressPlay && GameSceneManagerBase::AllowUITouch();
}

// Next and Back move through the steps and do not reach the base; other buttons are left to it.
bool GameDressSceneManager::ProcessButtonClick(IGameUIButtonIdentifier& button) {
    const GameButtonId id = button.ButtonId();
    if (id != GameButtonId::Common_Next && id != GameButtonId::Common_Back)
        return GameSceneManagerBase::ProcessButtonClick(button);
    SwitchDressUICategoryStep(id == GameButtonId::Common_Next);
    return true;
}

bool GameDressSceneManager::ProcessBackEvent() {
    if (GameSceneManagerBase::ProcessBackEvent()) return true;
    // During a preparation the event is reported as not handled, and the step stays.
    if (mPlayStatus != PlayStatus::DressPlay) return false;
    SwitchDressUICategoryStep(false);
    return true;
}

}  // namespace lark
