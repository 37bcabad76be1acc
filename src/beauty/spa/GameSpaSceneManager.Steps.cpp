// From one treatment to the next: the category bar and the tray.
#include "beauty/spa/GameSpaSceneManager.h"

#include "beauty/spa/widgets/GameUIDragButton.h"
#include "core/GameMainController.h"
#include "core/anim/HeadTurner.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/TouchArea.h"

namespace lark {
namespace {

constexpr float kFocusSeconds = .3f, kScrollSeconds = .3f;
// The bar scrolls to a button that lies further down than this.
constexpr float kBarReach = 500;

}  // namespace

// Goes back to the first step and the first category. The tools are not laid out here: the status
// set below leaves that to PlayUpdate, once the icons are ready.
void GameSpaSceneManager::PlayStart() {
    GameSceneManagerBase::PlayStart();
    PlaySceneMusic(GameBgMusicType::Spa);
    mSteps.Reset();
    mSteps.JumpTo(0);
    mCurrUICategoryData = mSteps.FirstCategory();
    mCategoryBar.Select({});
    mPlayStatus = PlayStatus::DressIconPrepare;
    mUICategoryPanelShouldReload = true;
}

void GameSpaSceneManager::PlayUpdate() {
    GameSceneManagerBase::PlayUpdate();
    // createCharacter sets mHeadTurner after her face and the props are made, so waiting for it
    // keeps the first step from starting on a half-made copy.
    if (mPlayStatus != PlayStatus::DressIconPrepare || !mHeadTurner) return;
    if (!mDressController->UiCategoryIconUiAtlasesIsReady(mCurrUICategoryData)) return;
    // The bar is rebuilt once after PlayStart. BeginStepChange clears the flag, so later changes
    // of step keep the bar and where it has scrolled to.
    if (std::exchange(mUICategoryPanelShouldReload, false)) SwitchDressUiCategoryButtons();
    if (mCurrUICategoryData) ClickSwitchCategory();
    mPlayStatus = PlayStatus::DressPlay;
}

void GameSpaSceneManager::SwitchDressUiCategoryButtons() {
    mCategoryBar.Rebuild(mSteps.Current().AvailableUICategoryDatas(), mCurrUICategoryData, uiCategoryButtonObjectPrefab,
                         mNeedMatchedUIAtlas);
}

bool GameSpaSceneManager::SwitchUICategoryButton(DressCategoryBar::Button& button) {
    mCurrUICategoryData = mCategoryBar.Select(button);
    return true;
}

// Notes which step is left and which is entered, but does none of the work. ClickSwitchCategory
// does that when called by PlayUpdate or OnDressIconPanelAppeared, whichever comes first, and the
// status then keeps the other from repeating it.
void GameSpaSceneManager::BeginStepChange(DressCategoryBar::Button& button) {
    SwitchUICategoryButton(button);
    mLastItemDataName = std::exchange(mCurrItemDataName, mCurrUICategoryData->Name());
    mUICategoryPanelShouldReload = false;
    mPlayStatus = PlayStatus::DressIconPrepare;
}

// A click on the category already chosen is ignored. Otherwise the tray goes away,
// OnDressIconPanelDisappeared brings it back, and OnDressIconPanelAppeared fills it with the new
// tools.
void GameSpaSceneManager::OnDressCategoryButtonClicked(DressCategoryBar::Button& button) {
    if (!AllowUITouch() || mCategoryBar.Selected() == &button) return;
    BeginStepChange(button);
    mIsClickSwitchCategory = true;
    mUiDressIconTransition->Disappear();
}

void GameSpaSceneManager::OnDressIconPanelDisappeared(ZimoUITransitionPlayer& tray) {
    mIsCurrentMaskFinished = false;
    // After a click the tray comes straight back. After a finished step it stays away until
    // OnSomeOperationFinished calls for it.
    if (mIsClickSwitchCategory) tray.Appear();
}

void GameSpaSceneManager::OnDressIconPanelAppeared(ZimoUITransitionPlayer& tray) {
    // At the first opening no step has been left, and ClickSwitchCategory has filled the tray
    // itself.
    if (mLastItemDataName.empty()) return;
    // The clean-up of a change that is still pending would take the new tools away again.
    if (mPlayStatus == PlayStatus::DressIconPrepare) {
        ClickSwitchCategory();
        mPlayStatus = PlayStatus::DressPlay;
    }
    switchCategory();
    mIsClickSwitchCategory = false;
}

// Clears up after the step that is left, in mLastItemDataName, and prepares the one that is
// entered. It needs mHeadTurner, and a chosen category if no step has been named yet.
void GameSpaSceneManager::ClickSwitchCategory() {
    for (const auto& prop : mPropRootTrans->GetAllInChildren<BoxCollider>()) prop->Object().Destroy();
    if (mCurrItemDataName.empty()) mCurrItemDataName = mCurrUICategoryData->Name();
    const SpaStep left = SpaStepOf(mLastItemDataName), step = CurrentStep();
    if (IsRinsed(left)) {
        MoveNozzle(false);
        CleanMask();
        CleanWater();
    }
    if (left == SpaStep::Mask) mHeadTurner->Idle();
    // When both names are the same, as when NextOperation calls this, the step is just cleared up
    // and the nozzle stays away. Between two rinsed steps it is called back.
    if (IsRinsed(step) && step != left) MoveNozzle(true);

    CleanSign();
    if (step == SpaStep::Pouch && !pouchSignUsed) Start(CreatSignObj(step, Load<ObjectTemplate>("sign_yandai")));
    if (step == SpaStep::Concealer && !concealerSignUsed) AddSign(Load<ObjectTemplate>("sign_queban"));

    ClearItemObjFun();
    // At the first opening the tools are laid out here. Later OnDressIconPanelAppeared does it,
    // when the tray is back.
    if (mLastItemDataName.empty()) switchCategory();
    // Slices used for one mask do not count for the next.
    mCukeFinished = false;
    mGameMainController->RequestCleanAssets();
}

void GameSpaSceneManager::ClearItemObjFun() {
    if (PanelSpaItemParent) {
        for (const auto& child : PanelSpaItemParent->Children()) child->SetActive(false).Destroy();
    }
    // A tool that goes while it is held is never let go of.
    allowProcess = true;
    // Slices on her eyes were children of the tray and went with it above, so here the flags and
    // handles are just forgotten.
    mLeftCuke = mRightCuke = false;
    mCukeObjs.clear();
}

// Empties the tray, then fills it in the order of the category's items, which is also the order in
// which NextThingToUse points at them. A name without a category leaves the tray empty.
void GameSpaSceneManager::switchCategory() {
    ClearItemObjFun();
    resTargets.clear();
    if (SpaCategoryPropModel* category = mSpaPropManager->Category(mCurrItemDataName)) {
        for (SpaItemPropModel& item : category->Items) AddToolButton(item);
    }
    FocusSceneContent();
}

// The item is taken by reference because resTargets keeps its address and item.Instance must reach
// the stored model, where NextThingToUse reads it.
void GameSpaSceneManager::AddToolButton(SpaItemPropModel& item) {
    SceneObject& object = trayItemPrefab->Instantiate(PanelSpaItemParent);
    object.SetName("icon_" + item.name).SetLocalPosition(item.texturePos);
    ZimoGlobalDefs::EnableClickSounds(object, mMainController->MusicIsOn());
    GameUIDragButton& button = *object.Get<GameUIDragButton>();
    button.SetItemUiAtlas(UIAtlasPropUI);
    button.SetItemData(item);
    item.InitPaintKitDates();
    item.Instance = object;
    if (!item.voice.empty()) object.Get<AudioSource>()->SetClip(Load<AudioClip>(item.voice));

    TouchArea& area = *object.Get<TouchArea>();
    // The handlers hold the button by reference. The touch area sits on the same object, so the
    // two go together when the tray is cleared.
    area.onPress.Subscribe(this, [this, &button](bool isPressed) { OnPressPropItem(button, isPressed); });
    area.onDragStart.Subscribe(this, [this, &button] { OnDragStartPropItem(button); });
    area.onDrag.Subscribe(this, [this, &button](Vec2 movement) { OnDragUpdatePropItem(button, movement); });
    area.onDragEnd.Subscribe(this, [this, &button] { OnDragEndPropItem(button); });
    resTargets.push_back(&item);
}

// Moves the view to the part of her that the current category treats, and does nothing for a
// category without focus data. BeginRinse calls it too, so a rinse has the same view.
void GameSpaSceneManager::FocusSceneContent() {
    const auto* info = ZimoDressAssetManager::SharedManager().GetDressCategoryInfo(mCurrItemDataName);
    if (!info) return;
    Start(mFocus.Run(mCharacterRootTrans, mStoogeTrans, FocusTarget::Of(*info), kFocusSeconds,
                     [this] { FitToBackgroundEdges(); }));
}

// Records the step as done even when play has stopped, but moves on only while playing. It sends
// the tray and the shower away, and OnSomeOperationFinished then chooses what comes next.
void GameSpaSceneManager::OnOperationFinlshed() {
    if (CurrentStep() != SpaStep::None) mOperationsResults[size_t(CurrentStep())] = true;
    if (!IsPlaying()) return;
    // Keeps IsOnNozzle from giving out the shower until OnSomeOperationFinished has brought the
    // next step in.
    isAutoToNexting = true;
    mMakeupKit->SetIsEraseMode(false);
    mUiDressIconTransition->Disappear();
    PalyOperationAnimationThenReStart(GameData::SharedData().mCharacterOpenEyes->AnimName);
    MoveNozzle(false);
    Start(OnSomeOperationFinished());
}

Routine GameSpaSceneManager::OnSomeOperationFinished() {
    // Must come before NextOperation, which may call ClickSwitchCategory, and that clears up the
    // step named here.
    mLastItemDataName = mCurrItemDataName;
    const auto next =
        mCategoryBar.ButtonOf(ZimoDressAssetManager::SharedManager().DressUICategoryData(NextOperation()));
    if (next) {
        BeginStepChange(*next);
        const Handle<Panel> bar = mCategoryBar.GetPanel();
        // Down is negative. With the bar at -100 and the button at -450, y is -550, past the reach
        // of 500, so MovePanel is given 550 and raises the bar by 50.
        const float y = bar->Object().LocalPosition().y + next->Object().LocalPosition().y;
        if (y < -kBarReach) Start(MovePanel(bar, -y));
    }
    // Gives the tray time to go before it is called back. Without a next step it stays away.
    co_await Seconds(.5f);
    if (next) mUiDressIconTransition->Appear();
    co_await Seconds(.3f);
    isAutoToNexting = false;
}

std::string GameSpaSceneManager::GetNextOperation(SpaStep step) {
    // Steps before Perfume give the name that follows theirs in the table; from Perfume on there
    // is none.
    return step < SpaStep::Perfume ? std::string(kSpaStepNames[size_t(step) + 1]) : "";
}

std::string GameSpaSceneManager::NextOperation() {
    std::string next = GetNextOperation(CurrentStep());
    // If the following step was already done, the player is left to choose: this one is cleared up
    // and no name is returned, so no step is brought in.
    if (!IsFinished(SpaStepOf(next))) return next;
    ClickSwitchCategory();
    return {};
}

// Takes how far down the button lies and scrolls by what exceeds the reach. The handle is tested
// on each pass because the panel may go while it scrolls.
Routine GameSpaSceneManager::MovePanel(Handle<Panel> panel, float distance) {
    Log::Warning("pDistance : {}", distance);
    distance -= kBarReach;
    for (float elapsed = 0; panel && elapsed < kScrollSeconds;) {
        // The last frame counts just for the time that is left, so the bar stops exactly in place.
        // With frames of .2 seconds the first moves it two thirds of the way and the second, cut
        // to .1, the last third.
        const float seconds = std::min(Time::Delta(), kScrollSeconds - elapsed);
        const float rise = distance * seconds / kScrollSeconds;
        panel->Object().SetLocalPosition(panel->Object().LocalPosition() + kUp * rise);
        // The clip area moves against the panel by the same amount, so the visible window stays
        // still while the buttons rise through it.
        panel->clipOffset.y -= rise;
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

// Gives the first tool in the tray that still has work to do, then the nozzle if the step is
// rinsed, and otherwise nothing. It also gives nothing while touch is off or the tray is not fully
// shown.
Handle<SceneObject> GameSpaSceneManager::NextThingToUse() {
    if (!AllowUITouch() || !mUiDressIconTransition->IsShowed()) return {};
    for (const SpaItemPropModel* item : resTargets) {
        const MarksResult* pimples = PimpleMarksOf(*item);
        bool isDone = mIsCurrentMaskFinished;
        // Pimple tools are judged by their own marks, since the shared flag is not set until both
        // are done, and the first would be pointed at for too long.
        if (pimples) isDone = std::ranges::count(pimples->marksResults, false) == 0;
        // The plate counts as used with both eyes covered, and also after the rinse has taken the
        // slices off, when mCukeFinished remembers them.
        if (IsCukePlate(*item)) isDone = HasBothCukes() || mCukeFinished;
        if (!isDone) return item->Instance;
    }
    return IsRinsed(CurrentStep()) ? mNozzleRes : nullptr;
}

}  // namespace lark
