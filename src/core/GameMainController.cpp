/*
 * Takes the game from the loaded main level to play and closes it again. OnCreate registers the
 * shared instance, OnFirstFrame looks up the level's objects, and the next Update builds scene
 * table, recognizers and services before the first scene is activated. mGameStatus drives this:
 * OnFirstFrame sets Init, Update leaves it at once, and PrepareGamePlay ends in Play. From then on
 * Update passes the back key to the current scene manager, and the quit requests end in Quit.
 */
#include "core/GameMainController.h"

#include "core/scene/GameSceneManagerBase.h"
#include "core/widgets/GameGesturePanel.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/audio/AudioSource.h"
#include "engine/gesture/Exclusive.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/system/Application.h"
#include "platform/GamePluginManager.h"
#include "publisher/ZimoAdRewardController.h"

namespace lark {

namespace {

struct ControllerStatics {
    Handle<GameMainController> mSharedController;
};

template <class T>
Handle<T> ComponentTagged(std::string_view tag) {
    const auto object = FindWithTag(tag);
    return object ? object->Get<T>() : Handle<T>();
}

}  // namespace

Handle<GameMainController> GameMainController::SharedController() {
    return Shared<ControllerStatics>().mSharedController;
}

void GameMainController::OnCreate() {
    // The first instance is kept across levels, so loading the main level again brings a second
    // one. That one switches itself off and goes, and the shared handle still points to the first.
    if (SharedController()) {
        SetEnabled(false);
        return Destroy();
    }
    Shared<ControllerStatics>().mSharedController = this;
    Object().KeepAcrossLevels();
    if (const auto music = BgMusicSource()) music->SetVolume(.7f);
}

void GameMainController::OnFirstFrame() {
    InitGlobalRefences();
    // Needs the mask that InitGlobalRefences has just found. The screen stays white, with the
    // collider on, until PrepareGamePlay undoes both.
    mScreenMask->SetMaskColor(Color::White);
    mScreenMask->SetColliderEnabled(true);
    mGameStatus = GameStatus::Init;
}

void GameMainController::Update() {
    // Runs once, since the status has moved on by the end of the block. The order matters: the
    // scene table must be filled and the services running before the main scene is activated.
    // Prepare lasts only until PrepareGamePlay sets Play in this same Update.
    if (mGameStatus == GameStatus::Init) {
        InitSceneDatas();
        InitGestureRecognizers();
        InitDataConfigurations();
        mWillEnteredSceneId = GameSceneId::Main;
        ActivateWillEnteredScene();
        mGameStatus = GameStatus::Prepare;
        PrepareGamePlay();
    }
    if (mPluginManager && mPluginManager->BackKeyIsTouched()) ProcessBackKeyEvent();
}

void GameMainController::OnApplicationPause(bool paused) {
    // A pause can arrive before the first Update has set mData and mPluginManager, hence both
    // tests.
    if (paused && mData) mData->SaveRecord();
    if (!paused && mPluginManager) mPluginManager->CleanLocalNotifications();
}

void GameMainController::InitGlobalRefences() {
    mScreenRootTrans = FindWithTag("Screen_Root");
    mUIRootTrans = FindWithTag("UI_Root");
    mSceneRootTrans = FindWithTag("Scene_Root");
    mSceneContentRootTrans = FindWithTag("Scene_Content_Root");
    mSceneBackgroundRootTrans = FindWithTag("Scene_Background_Root");
    mSceneCharacterRootTrans = FindWithTag("Scene_Character_Root");
    mSceneMainCharacterTrans = FindWithTag("Player");
    mSceneCharacterMainBoneTrans = FindObject("doll Pelvis");
    mSceneMainCamera = Camera::Main();
    mSceneMainCharacterSuitEffect = ComponentTagged<ParticleSystem>("Scene_Character_ParticleEffect");
    mGesturePanel = ComponentTagged<GameGesturePanel>("UIPanel_GestureIcon");
    mSceneSwitchTransitionFinished = true;
    mNewMoreAppObj = FindWithTag("MoreApps_AppShelf");
    if (const auto shelfButton = FindObject("Texture_MoreApp")) {
        shelfButton->GetOrAdd<TouchArea>().onClick.Subscribe(this, &GameMainController::OnAppShelfButtonClicked);
    }
    mScreenMask = mScreenRootTrans->GetInChildren<ZimoUIScreenMask>();
    // The controller outlives the level and keeps handles to objects below these roots, so the
    // roots have to outlive it too.
    for (const auto& root : {mScreenRootTrans, mUIRootTrans, mSceneRootTrans}) {
        if (root) root->KeepAcrossLevels();
    }
}

void GameMainController::InitSceneDatas() {
    using enum GameSceneId;
    const GameSceneData scenes[] = {
        {Main, "scene_manager_main"},     {Map, "scene_manager_map"},
        {Role, "scene_manager_role"},     {Spa, "scene_manager_spa"},
        {MakeUp, "scene_manager_makeup"}, {Dress, "scene_manager_dress"},
        {Photo, "scene_manager_photo"},   {SelectPlace, "scene_manager_selectplace"},
        {Dance, "scene_manager_dance"},   {Dance_02, "scene_manager_dance_02"},
    };
    // Stored by id, so a second entry with the same id would replace the first. No entry sets
    // isAdditive, which leaves it false for all ten.
    for (const GameSceneData& scene : scenes) mSceneManagerDatas[scene.sceneId] = scene;
    mSceneTransitionDatas = {GameTransitionData{"UI Root (2D) - Transition", "in", "idle", "out"}};
}

void GameMainController::InitGestureRecognizers() {
    mGesturePanel->ResetShowedGestureTypes();
    SceneObject& host = Object().GetInChildren<GestureManager>()->Object();
    mTapRecognizer = AddExclusive<TapRecognizer>(host, 1);
    mDragRecognizer = AddExclusive<DragRecognizer>(host, 1);
    // Differs from mDragRecognizer only in the last argument, 2 instead of 1; scenes get the two
    // through separate accessors.
    mTwoFingerDragRecognizer = AddExclusive<DragRecognizer>(host, 2);
    mPinchRecognizer = AddExclusive<PinchRecognizer>(host, 2);
    mSwipeRecognizer = AddExclusive<SwipeRecognizer>(host, 1);
    mPressRecognizer = AddExclusive<LongPressRecognizer>(host, 1);
    mFingeDown = host.Add<FingerDownDetector>();
    mFingeUp = host.Add<FingerUpDetector>();
}

void GameMainController::InitDataConfigurations() {
    // The switch is false until this line, so PlaySound is silent before it. Each start turns the
    // sound on again.
    ZimoGlobalDefs::SetSettings_MusicIsOn(true);
    mData = &GameData::SharedData();
    mData->Init();
    mPluginManager = GamePluginManager::ShareManager();
    mPluginManager->Init();
    mPluginManager->InitLocalNotifications(mData->RecordVersionIsChanged());
    mDressController = ZimoDressController::SharedController();
    mDressController->SetMainCharacterSuitEffect(mSceneMainCharacterSuitEffect);
    ZimoAdRewardController::SharedController().InitAdReward();
}

void GameMainController::PrepareGamePlay() {
    // White with alpha 0 lets the mask fade without changing its colour. The collider goes off at
    // once and doesn't wait for the fade.
    ScreenFadeMask(Color::White.WithAlpha(0), 1);
    mScreenMask->SetColliderEnabled(false);
    mGameStatus = GameStatus::Play;
}

void GameMainController::ProcessBackKeyEvent() {
    // The key does nothing during start-up, in the SwitchScene status or while there is no current
    // manager.
    if (mGameStatus == GameStatus::Play && mCurrSceneManager) mCurrSceneManager->ProcessBackEvent();
}

void GameMainController::WantEndGame() {
    // std::exchange sets the flag and returns its old value: the first call gets false and goes
    // on, a repeated one gets true and stops here.
    if (std::exchange(mGameQuitIsProcessing, true)) return;
    // Quit itself saves nothing, so the record is written first.
    GameData::SharedData().SaveRecord();
    Quit();
}

void GameMainController::AskForGameQuitPromptFinished(bool quitCancelled) {
    if (quitCancelled) {
        // Lets the next WantEndGame through again.
        mGameQuitIsProcessing = false;
    } else {
        Quit();
    }
}

void GameMainController::Quit() {
    GamePluginManager::ShareManager().Clean();
    Shared<Application>().Quit();
}

}  // namespace lark
