// A visit: set-up, buttons, score and clean-up.
#include "beauty/spa/GameSpaSceneManager.h"

#include "core/GameMainController.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "dance/score/GameScoreManager.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SpriteWidget.h"
#include "engine/ui/TextureWidget.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {
namespace {

// With three of the eight treatments finished the visit scores 15, and with all of them 40.
constexpr int kScorePerStep = 5;
constexpr float kBackgroundEdgeRatio = .9f;

}  // namespace

// The controller may be null, and then the scene objects are not looked up. CleanContent therefore
// tests the character handles before it uses them.
void GameSpaSceneManager::SetMainController(Handle<IZimoSceneManagerController> controller) {
    GameSceneManagerBase::SetMainController(controller);
    if (!mGameMainController) return;
    mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans();
    mCharacterTrans = mGameMainController->SceneCharacterTrans();
    mPropRootTrans = FindWithTag("Scene_Prop_Root");
    mNozzleRootTrans = FindWithTag("Scene_Nozzle_Root");
}

void GameSpaSceneManager::Init() {
    GameSceneManagerBase::Init();
    if (!mGameMainController) return;
    mGameMainController->SetCopyDressStartPrepared(false);
    mDressController = ZimoDressController::SharedController();
    mCharacterRootTrans->SetActive(true);
    mCharacterTrans->SetActive(true);
    // The models made here own every tool, and the tray and the buttons only point at them. They
    // have to outlive both.
    mSpaPropManager = std::make_unique<SpaPropManager>();
    GameScoreManager::SharedScore();
}

// Init must have run with a controller, since that is where mDressController comes from. The base
// class is asked only once the basic dresses are ready.
bool GameSpaSceneManager::IsSceneReadyForInitialization() {
    return mDressController->AllBasicDressPrepareIsReady() && GameSceneManagerBase::IsSceneReadyForInitialization();
}

// The types are added to those of the base class, so its call has to come first.
void GameSpaSceneManager::InitSceneElementTypes() {
    GameSceneManagerBase::InitSceneElementTypes();
    mOwnedSceneElementTypes |= SceneElementType::UI | SceneElementType::Content | SceneElementType::Background;
}

// Scales what the base class has just worked out, so a distance of 30 becomes 20. Before that call
// there would be nothing valid to divide.
void GameSpaSceneManager::InitBackgroundDistance() {
    GameSceneManagerBase::InitBackgroundDistance();
    mBackgroundDistance /= 1.5f;
}

void GameSpaSceneManager::InitBackground() {
    GameSceneManagerBase::InitBackground();
    mBackground = GenerateBackgroundUiTexture({1.2f, 1, 1}, 0, sceneBackgroundObjectPrefab, backgroundResourceName);
    if (!mBackground) return;
    ZimoGlobalDefs::NormalizeUITextureUVRect(*mBackground, true);
    mBackground->Object().SetLocalPosition({.1f, 0, 0});
    // Measured last, when the texture has its final UV rectangle and position.
    // FitToBackgroundEdges relies on the result.
    mBackgroundEdges.Measure(mMainCamera, mBackground, kBackgroundEdgeRatio);
}

void GameSpaSceneManager::CleanBackground() {
    if (mBackground) mBackground->Object().Destroy();
    GameSceneManagerBase::CleanBackground();
}

// The order matters: her looks are copied while the dress controller still serves the heroine, and
// only then is she hidden and the controller handed to the stooge. createCharacter carries on over
// later frames, so the stooge is not finished when this returns.
void GameSpaSceneManager::InitContent() {
    GameSceneManagerBase::InitContent();
    mDressController->UpdateStyleItems(true, true, true);
    mDressController->StopCharacterIdleAnimation(false);
    CopyAppearance();
    mCharacterTrans->SetActive(false);

    roleTemp = dollPrefab->Instantiate().SetName("stooge");
    roleTemp->Add<ZimoRoleIdleAnimationPlayer>();
    mAnimRole.emplace(*roleTemp, GameData::CharacterRootBoneName());
    // From here on the controller dresses the stooge. PlayEnd gives it back to the heroine.
    mDressController->SetDressCharacter(roleTemp, GameData::CharacterRootBoneName());
    mDressController->PrepareBasicDress();
    Start(createCharacter());
}

// The score is stored before anything is taken down. Routines stop next, because one that resumed
// later would reach for objects destroyed below. CleanAssets comes last, after the tools have let
// go of their paint kits.
void GameSpaSceneManager::CleanContent() {
    StoreScore();
    StopAllRoutines();
    mFocus.Stop();
    mCurrItemDataName.clear();
    DestroyStooge();
    if (mCharacterTrans) mCharacterTrans->SetActive(false);
    // The root belongs to the main controller and outlives the visit, so the position and scale it
    // was given here are undone.
    if (mCharacterRootTrans) mCharacterRootTrans->SetPosition(Vec3(0)).SetLocalScale(Vec3(1)).SetActive(false);
    CleanProps();
    GameSceneManagerBase::CleanContent();
    CleanAssets();
}

// Adds kScorePerStep for each true entry, so 3 of them make 15. With none finished nothing is
// written, and a score already stored for the spa stays.
void GameSpaSceneManager::StoreScore() const {
    const int score = kScorePerStep * int(std::ranges::count(mOperationsResults, true));
    GameScoreManager& scores = GameScoreManager::SharedScore();
    if (score > 0) scores.setModelWithoutItem(GameSceneNames::SPA, score);
    Log::Warning("spa score : {}", scores.SceneScore(GameSceneNames::SPA));
}

void GameSpaSceneManager::CleanProps() {
    // Cleaning can come before the props were created, so each handle is tested.
    for (const auto& particles : {mSteamParticleSystemClone, mPerfumeParticleSystemClone}) {
        if (particles) particles->Object().Destroy();
    }
    for (const auto& prop : {mNozzleRes, PimpleParticleSystemObject}) {
        if (prop) prop->Destroy();
    }
    DestroyRing();
    ClearItemObjFun();
    // These pointers lead into the models of mSpaPropManager. The vector owns nothing, so clearing
    // it frees no tool.
    resTargets.clear();
    mSpaItemPropModel = nullptr;
    // Goes through the tools of all treatments, not just the current one, since any of them may
    // have been given a kit. It must happen before CleanAssets destroys those kits.
    for (SpaCategoryPropModel& category : mSpaPropManager->SpaCategoryPropModels()) {
        for (SpaItemPropModel& item : category.Items) item.DestoryPaintKit();
    }
}

// The borrowed mMakeupKit is cleared before its owners are reset, so it never points at a
// destroyed kit. The controller is asked to clean up last, when the references held here are gone.
void GameSpaSceneManager::CleanAssets() {
    mMakeupKit = nullptr;
    mMainMakeupKit.reset();
    mDetailTexMakeupKit.reset();
    mCurrMakeupStepData.reset();
    mWaterZimoMakeupMask.reset();
    mWaterZimoMakeupPattern.reset();
    mNozzileCleanZimoMakeupBrush.reset();
    if (mGameMainController) mGameMainController->RequestCleanAssets();
}

void GameSpaSceneManager::InitUI() {
    GameSceneManagerBase::InitUI();
    mUiRootTrans->SetName("UI Root (2D) - Spa");
    mNeedMatchedUIAtlas = ZimoPlatformSpecialSettings::LoadResourceMatchDevice<Atlas>(needMatchedUIAtlasResourceName);
    // Inactive sprites are included, or panels that are hidden now would lack their pictures when
    // shown. A sprite that already has an atlas keeps it.
    for (const auto& sprite : mUiRootTrans->GetAllInChildren<SpriteWidget>(Inactive::Include)) {
        if (!sprite->atlas) sprite->atlas = mNeedMatchedUIAtlas;
    }
    mCategoryBar.Bind();
    mCategoryBar.onClicked.Subscribe(this, &GameSpaSceneManager::OnDressCategoryButtonClicked);

    PanelSpaItemParent = FindWithTag(kTrayItemsTag);
    // The tray must be in the scene with this tag and carry a transition player, because both
    // results are used untested.
    mUiDressIconTransition = FindWithTag(kTrayTag)->Get<ZimoUITransitionPlayer>();
    mUiDressIconTransition->Appear();
    mUiDressIconTransition->onUIAppeared.Subscribe(this, &GameSpaSceneManager::OnDressIconPanelAppeared);
    mUiDressIconTransition->onUIDisappeared.Subscribe(this, &GameSpaSceneManager::OnDressIconPanelDisappeared);
    WireButtons(mUiRootTrans);
}

void GameSpaSceneManager::CleanUI() {
    mCategoryBar.Clear();
    CleanSign();
    mNeedMatchedUIAtlas = nullptr;
    GameSceneManagerBase::CleanUI();
}

void GameSpaSceneManager::PlayEnd() {
    if (!IsPlaying()) return;
    mSteps.Reset();
    mCurrUICategoryData = nullptr;
    // This closes the gates: AllowUITouch refuses touches and ProcessBackEvent no longer leads to
    // the map.
    mPlayStatus = PlayStatus::None;
    mUICategoryPanelShouldReload = true;
    // Undoes the hand-over in InitContent, so that later dressing goes to the heroine and not to a
    // stooge about to be destroyed.
    mDressController->SetDressCharacter(mCharacterTrans, GameData::CharacterRootBoneName());
    GameSceneManagerBase::PlayEnd();
}

void GameSpaSceneManager::InitSceneGestureTypes() {
    using enum ZimoGestureType;
    GameSceneManagerBase::InitSceneGestureTypes();
    mValidGestureTypes |= Tap | Drag | Pinch | TwoFingerDrag | Down | Up;
}

void GameSpaSceneManager::InitSceneGestureMaps() {
    GameSceneManagerBase::InitSceneGestureMaps();
    // An assignment, so it replaces any list the base class has set for Pinch.
    mInferiorityGestureMaps[ZimoGestureType::Pinch] = {ZimoGestureType::TwoFingerDrag};
}

// While the shower is being moved every scene touch gets through, whatever the other flags say.
// Otherwise the visit must be in play with no tool held, and the base class must agree.
bool GameSpaSceneManager::AllowSceneTouch() {
    if (isNozzleResMoving) return true;
    return mPlayStatus == PlayStatus::DressPlay && allowProcess && GameSceneManagerBase::AllowSceneTouch();
}

// Stricter than AllowSceneTouch: moving the shower lets scene touches in but keeps button touches
// out, as does the automatic change to the next treatment.
bool GameSpaSceneManager::AllowUITouch() {
    return mPlayStatus == PlayStatus::DressPlay && allowProcess && !isNozzleResMoving && !isAutoToNexting;
}

// Returning true marks the click as dealt with. Buttons not named here are left to the base class.
bool GameSpaSceneManager::ProcessButtonClick(IGameUIButtonIdentifier& button) {
    Log::Warning("ProcessButtonClick");
    switch (button.ButtonId()) {
        case GameButtonId::Common_Next: EnterGameScene(GameSceneId::Dress); return true;
        case GameButtonId::perfume_1: Log::Warning("xiangshui"); return true;
        default: return GameSceneManagerBase::ProcessButtonClick(button);
    }
}

// The base class gets the first chance to use the event. Outside DressPlay, such as while the
// stooge is being prepared, the result is false and the scene stays.
bool GameSpaSceneManager::ProcessBackEvent() {
    if (GameSceneManagerBase::ProcessBackEvent()) return true;
    if (mPlayStatus != PlayStatus::DressPlay) return false;
    EnterGameScene(GameSceneId::Map);
    return true;
}

}  // namespace lark
