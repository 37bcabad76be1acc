// A visit: set-up, play states, score and clean-up.
#include "beauty/makeup/GameMakeUpSceneManager.h"

#include "core/GameMainController.h"
#include "dance/score/GameScoreManager.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/physics/Collider.h"
#include "engine/system/Log.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {
namespace {

// Worn items of these categories are switched off in InitContent and back on in CleanContent.
constexpr const char* kHiddenCategories[] = {"vmask", "accessories", "wings", "glasses"};
// A visit that earns no more leaves an earlier score standing.
constexpr int kScoreOfAGlance = 5;

}  // namespace

void GameMakeUpSceneManager::Init() {
    CloseUpSceneManager::Init();
    mDressController = ZimoDressController::SharedController();
    mPropRootTrans = FindWithTag("Scene_Prop_Root");
    GameScoreManager::SharedScore();
}

// The clothes have to be ready first, because InitContent looks up the renderers of what she
// wears. Init must have set mDressController by now.
bool GameMakeUpSceneManager::IsSceneReadyForInitialization() {
    return mDressController->AllBasicDressPrepareIsReady() && CloseUpSceneManager::IsSceneReadyForInitialization();
}

void GameMakeUpSceneManager::InitContent() {
    CloseUpSceneManager::InitContent();
    PrepareFace();
    for (const char* category : kHiddenCategories) {
        if (const auto worn = FindCurDressedStyleMeshRenderer(category))
            mHiddenItems.emplace_back(worn->Object().SetActive(false));
    }
}

void GameMakeUpSceneManager::PrepareFace() {
    if (const auto face = FindCurDressedStyleMeshRenderer("face")) {
        makeupTarget = face->Object();
        TextureRef& unpainted = GameData::SharedData().mMakeupTexture;
        // Taken only while GameData holds none, so that a face painted on an earlier visit is not
        // mistaken for the bare one. The next line puts the kept texture back, which wipes the old
        // paint.
        if (!unpainted) unpainted = face->OwnMaterial()->MainTexture();
        face->OwnMaterial()->SetMainTexture(unpainted);
        // Gives PaintWithToolAt the uv under the tool's tip.
        mMeshCollider = makeupTarget->Add<MeshCollider>();
        mMeshCollider->SetMesh(face->SharedMesh());
    }
    // Made even when no face was found, since the drag methods call the kit without checking it.
    mMakeupKit = std::make_unique<ZimoMakeupPaintKit>(makeupTarget);
}

void GameMakeUpSceneManager::CleanContent() {
    StoreScore();
    mFocus.Stop();
    if (mDressController) {
        SetEyelashAlpha(1);
        DropProduct();
    }
    RemoveTutorialHand();
    // Has to come before mMakeupKit is reset: with a stroke still open, DestroyTool calls PaintEnd
    // on the kit.
    DestroyTool();
    // A handle may have gone empty during the visit, hence the check on each item.
    for (const auto& item : std::exchange(mHiddenItems, {})) {
        if (item) item->SetActive(true);
    }
    mMakeupKit.reset();
    if (mMeshCollider) mMeshCollider->Destroy();
    CloseUpSceneManager::CleanContent();
}

void GameMakeUpSceneManager::StoreScore() const {
    int score = 0;
    // The names form a set, so a category counts once however many of its products were tried. A
    // name missing from the table adds 0.
    for (const std::string& category : mMakeupOptionResult) score += MakeupCategoryOf(category).score;
    GameScoreManager& scores = GameScoreManager::SharedScore();
    // Cheek and painting give 3 + 2 = 5, which is not stored; eyeliner and painting give 5 + 2 =
    // 7, which is.
    if (score > kScoreOfAGlance) scores.setModelWithoutItem(GameSceneNames::MakeUp, score);
    Log::Warning("makeup score : {}", scores.SceneScore(GameSceneNames::MakeUp));
}

void GameMakeUpSceneManager::InitUI() {
    CloseUpSceneManager::InitUI();
    mUiRootTrans->SetName("UI Root (2D) - MakeUp");
    mNeedMatchedUIAtlas = ZimoPlatformSpecialSettings::LoadResourceMatchDevice<Atlas>(needMatchedUIAtlasResourceName);
    for (const auto& sprite : mUiRootTrans->GetAllInChildren<SpriteWidget>(Inactive::Include)) {
        // Sprites that already have an atlas keep it; hidden ones are filled in as well.
        if (!sprite->atlas) sprite->atlas = mNeedMatchedUIAtlas;
    }
    mCategoryBar.Bind();
    mCategoryBar.onClicked.Subscribe(this, &GameMakeUpSceneManager::OnDressCategoryButtonClicked);
    mIconPanel.Bind();
    mIconPanel.allowsTouch = [this] { return AllowUITouch(); };
    mIconPanel.onClicked.Subscribe(this, &GameMakeUpSceneManager::OnDressIconItemClicked);
    WireButtons(mUiRootTrans);
    ZimoGlobalDefs::EnableClickSounds(mUiRootTrans, mMainController->MusicIsOn());
}

void GameMakeUpSceneManager::CleanUI() {
    mNeedMatchedUIAtlas = nullptr;
    SwitchUiDressIconButtons(nullptr);
    mCategoryBar.Clear();
    CloseUpSceneManager::CleanUI();
}

void GameMakeUpSceneManager::PlayStart() {
    CloseUpSceneManager::PlayStart();
    PlaySceneMusic(GameBgMusicType::MakeUpScene);
    mSteps.Reset();
    SwitchDressUICategoryStep(true);
}

void GameMakeUpSceneManager::SwitchDressUICategoryStep(bool forward) {
    // When there is no step to switch to, the scene is left instead: forward to Photo, back to
    // Map.
    if (!mSteps.Switch(forward)) return EnterGameScene(forward ? GameSceneId::Photo : GameSceneId::Map);
    SwitchUICategoryButton({});
    mCurrUICategoryData = mSteps.FirstCategory();
    UpdateDressPanel(true);
}

// Only starts the change. The new status blocks touches until PlayUpdate finds the panel hidden
// and the atlases ready; FinishDressIconPrepare then fills the panel and shows it again.
void GameMakeUpSceneManager::UpdateDressPanel(bool updateCategories) {
    mUICategoryPanelShouldUpdated = updateCategories;
    mPlayStatus = PlayStatus::DressIconPrepare;
    mIconPanel.Transition()->Disappear();
}

// Completes at most one pending preparation a frame, and returns early while none is ready.
void GameMakeUpSceneManager::PlayUpdate() {
    CloseUpSceneManager::PlayUpdate();
    if (mPlayStatus == PlayStatus::DressPrepare && mDressController->AllWillAddedStyleItemsIsReady()) {
        FinishDressPrepare();
    } else if (mPlayStatus == PlayStatus::DressIconPrepare &&
               mDressController->UiCategoryIconUiAtlasesIsReady(mCurrUICategoryData) && mIconPanel.IsHided()) {
        FinishDressIconPrepare();
    } else if (mPlayStatus == PlayStatus::DressSkinSwitch && mDressController->AllWillSwitchSkinItemsIsReady()) {
        mDressController->UpdateDressSkin();
    } else {
        return;
    }
    mGameMainController->RequestCleanAssets();
    // Set last, so it replaces any status that the finishing call has left behind.
    mPlayStatus = PlayStatus::DressPlay;
}

void GameMakeUpSceneManager::FinishDressPrepare() {
    Start(ResetEyelashAndEyeMorph());
    if (mMakeUpMode) return iconClick();
    mDressController->UpdateStyleItems(true, false, true);
}

Routine GameMakeUpSceneManager::ResetEyelashAndEyeMorph() {
    if (!mFaceMegaMorphVal) {
        const WornFace worn;
        // Nothing is stored in this case, so the next call tries to read the shape again.
        if (!worn.face) co_return;  // nothing for the eyes to follow
        mFaceMegaMorphVal = worn.EyeShapeOfFace();
    }
    co_await NextFrame();
    // Looks her up anew after the wait instead of keeping what was found before it.
    WornFace().SetEyeShape(*mFaceMegaMorphVal);
}

void GameMakeUpSceneManager::FinishDressIconPrepare() {
    SwitchUiDressIconButtons(mCurrUICategoryData);
    // The exchange uses up the request, so a later change of icons alone leaves the category
    // buttons as they are.
    if (std::exchange(mUICategoryPanelShouldUpdated, false)) SwitchDressUiCategoryButtons();
    mIconPanel.Transition()->Appear();
    resetCharacterPos();
}

void GameMakeUpSceneManager::PlayEnd() {
    if (!IsPlaying()) return;
    UpdateDressPanel(true);
    mSteps.Reset();
    mCurrUICategoryData = nullptr;
    // Must follow UpdateDressPanel, which sets DressIconPrepare; with that status PlayUpdate would
    // go on to use the category just cleared.
    mPlayStatus = PlayStatus::None;
    CloseUpSceneManager::PlayEnd();
}

void GameMakeUpSceneManager::FocusSceneContent(const FocusTarget& target) {
    Start(mFocus.Run(mCharacterRootTrans, mCharacterTrans, target, SceneContentFocus::kAutoDuration));
}

bool GameMakeUpSceneManager::CategoryPaints() const {
    return GameData::SharedData().DressUICategoryAllowMakeup(mCurrItemDataName);
}

bool GameMakeUpSceneManager::AllowUITouch() {
    return mPlayStatus == PlayStatus::DressPlay && CloseUpSceneManager::AllowUITouch();
}

bool GameMakeUpSceneManager::ProcessButtonClick(IGameUIButtonIdentifier& button) {
    switch (button.ButtonId()) {
        case GameButtonId::Common_Next: EnterGameScene(GameSceneId::Photo); return true;
        // Leaves at once for Dress, whereas ProcessBackEvent goes back one step at a time.
        case GameButtonId::Common_Back: EnterGameScene(GameSceneId::Dress); return true;
        default: return CloseUpSceneManager::ProcessButtonClick(button);
    }
}

bool GameMakeUpSceneManager::ProcessBackEvent() {
    if (CloseUpSceneManager::ProcessBackEvent()) return true;
    // During a preparation the event is swallowed without a step, so a change under way is not
    // interrupted.
    if (mPlayStatus == PlayStatus::DressPlay) SwitchDressUICategoryStep(false);
    return true;
}

}  // namespace lark
