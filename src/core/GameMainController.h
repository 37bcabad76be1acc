// The spine of the running game: it starts the services, owns the shared roots and recognizers, plays the music and
// switches scenes. It lives in the main level and survives every later one.
#pragma once

#include "core/GameData.h"
#include "core/scene/IZimoSceneManagerController.h"
#include "core/widgets/ZimoUIScreenMask.h"

namespace lark {

class AudioSource;
class GameGesturePanel;
class GamePluginManager;
class GameSceneManagerBase;
class ParticleSystem;
class ZimoDressController;

// One row of the scene table: the id and the resource name of the manager that runs the scene.
struct GameSceneData {
    GameSceneId sceneId = GameSceneId::Non;
    std::string managerNameInResources;
    bool isAdditive = false;  // the scene that is left for this one is retained
};

// Names the overlay's resource and its three clips. InitSceneDatas registers a single one, with
// the clips "in", "idle" and "out".
struct GameTransitionData {
    std::string nameInResources, inAnimationName, idleAnimationName, outAnimationName;
};

class GameMainController : public Component, public IZimoSceneManagerController {
public:
    // The IsReady methods below read this state. Non holds until OnFirstFrame, Init until the next
    // Update; scenes may initialise in Prepare and Play, but play and exit only in Play.
    enum class GameStatus { Non, Init, Prepare, SwitchScene, Play };

    // Empty until the first instance has run OnCreate, so a caller that may come earlier has to
    // test the handle.
    static Handle<GameMainController> SharedController();

    // Scenes

    GameSceneId CurSceneId() const;
    // Refers to the member itself, so it shows whichever manager is current when it is read. Copy
    // the handle to hold on to a particular one.
    const Handle<GameSceneManagerBase>& CurrSceneManager() const { return mCurrSceneManager; }
    // Only notes the id and starts nothing by itself. A second call before the id is used replaces
    // the first.
    void WillSwitchNextScene(GameSceneId id) { mWillEnteredSceneId = id; }
    void WillReturnPrevScene();
    // Separate from mSceneTransitionIsPlaying: this one can be set from outside and has no part in
    // the IsReady methods.
    bool SceneSwitchTransitionFinished() const { return mSceneSwitchTransitionFinished; }
    void SetSceneSwitchTransitionFinished(bool finished) { mSceneSwitchTransitionFinished = finished; }
    void SetCopyDressStartPrepared(bool prepared) { mCopyDressStartPrepared = prepared; }
    void WantEndGame();
    void AskForGameQuitPromptFinished(bool quitCancelled);

    GameSceneId mWillEnteredSceneId = GameSceneId::Non;
    bool mCopyDressStartPrepared = true;  // a new scene clears it to stay hidden until its figures are dressed

    // The main level's objects

    Handle<SceneObject> ScreenRootTrans() const { return mScreenRootTrans; }
    Handle<SceneObject> SceneRootTrans() const { return mSceneRootTrans; }
    Handle<SceneObject> SceneCharacterRootTrans() const { return mSceneCharacterRootTrans; }
    Handle<SceneObject> SceneCharacterMainBoneTrans() const { return mSceneCharacterMainBoneTrans; }
    Handle<SceneObject> SceneCharacterTrans() const { return mSceneMainCharacterTrans; }
    Handle<ZimoUIScreenMask> MainScreenMask() const { return mScreenMask; }
    Handle<SceneObject> SceneContentRootTrans() const override { return mSceneContentRootTrans; }
    Handle<SceneObject> SceneBackgroundRootTrans() const override { return mSceneBackgroundRootTrans; }
    Handle<SceneObject> SceneUIRootTrans() const override { return mUIRootTrans; }
    Handle<Camera> SceneMainCamera() const override { return mSceneMainCamera; }

    // Music

    void SetMusicIsOn(bool on) override;
    bool MusicIsOn() const override;
    // The entry is optional because ResumeBgMusic passes on mGameBgMusinContentInfo, which is
    // empty until some music has been recorded there.
    void PlayBgMusic(const std::optional<GameBgMusicContentInfo>& entry, bool isLooped);
    void PauseBgMusic();
    // Whatever was paused loops from then on.
    void ResumeBgMusic() { PlayBgMusic(mGameBgMusinContentInfo, true); }
    void StopBgMusic();
    void MuteBgMusic(bool isMute);
    bool BgMusicIsPlaying(const GameBgMusicContentInfo& entry) const;
    Handle<AudioSource> BgMusicSource() const;

    // Screen

    void ScreenFadeMask(Color color, float seconds);
    // Dims the screen behind a popup.
    void ShowScreenMask(bool show);
    // A plain note kept by the callers; setting it neither shows nor hides a mask.
    bool ScreenPopupIsShowing() const { return mScreenPopupIsShowing; }
    void SetScreenPopupIsShowing(bool showing) { mScreenPopupIsShowing = showing; }
    // Shows the hints for those of the gestures that the child has not yet used in that scene.
    void GesturePromptResetIcons(GameSceneId scene, std::vector<ZimoGestureType> types);
    void GesturePromptGestureUsed(GameSceneId scene, ZimoGestureType type);
    void ShowOrHideAppShelf(bool show);
    void OnAppShelfButtonClicked();

    // Odds and ends

    void RequestCleanAssets();
    // Puts the skinned parts of a template onto the object's skeleton.
    static void LoadGameObjectModel(const Handle<SceneObject>& object, const std::string& modelResName);
    static void UnloadGameObjectModel(const Handle<SceneObject>& object);
    static std::string ScreenshotPath();
    static float SceneContentScaleMaxRatio() { return 6; }
    float RoleHairColorValue() const { return mRoleHairColorValue; }
    void SetRoleHairColorValue(float value) { mRoleHairColorValue = value; }

    // For the scene managers

    void OnSceneWillEnter(ZimoSceneManagerBase& scene) override { mNewSceneWillEnter = true; }
    void OnSceneDidEnter(ZimoSceneManagerBase& scene) override { mNewSceneDidEnter = true; }
    void OnSceneWillExit(ZimoSceneManagerBase& scene) override;
    void OnSceneDidExit(ZimoSceneManagerBase& scene) override;
    // The recognizers are created in the first Update, after OnFirstFrame, so these accessors
    // return empty handles before that.
    Handle<TapRecognizer> GestureTapRecognizer() const override { return mTapRecognizer; }
    Handle<DragRecognizer> GestureDragRecognizer() const override { return mDragRecognizer; }
    Handle<PinchRecognizer> GesturePinchRecognizer() const override { return mPinchRecognizer; }
    Handle<SwipeRecognizer> GestureSwipeRecognizer() const override { return mSwipeRecognizer; }
    Handle<DragRecognizer> GestureTwoFingerDragRecognizer() const override { return mTwoFingerDragRecognizer; }
    Handle<FingerDownDetector> GestureFingerDownRecognizer() const override { return mFingeDown; }
    Handle<FingerUpDetector> GestureFingerUpRecognizer() const override { return mFingeUp; }
    // Prepare counts as well, because the first scene is activated shortly before the status
    // reaches Play. Init and SwitchScene both answer false.
    bool IsReadyForSceneInit() const override {
        return mGameStatus == GameStatus::Prepare || mGameStatus == GameStatus::Play;
    }
    // Play alone is not enough: while a transition is playing the answer stays false, so a scene
    // neither starts playing nor exits under it.
    bool IsReadyForScenePlay() const override { return mGameStatus == GameStatus::Play && !mSceneTransitionIsPlaying; }
    bool IsReadyForSceneExit() const override { return IsReadyForScenePlay(); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    // Has to run before the other Init methods, which use the gesture panel and the suit effect
    // that it finds.
    void InitGlobalRefences();
    void InitSceneDatas();
    void InitGestureRecognizers();
    void InitDataConfigurations();
    void PrepareGamePlay();
    void ProcessBackKeyEvent();
    // Ends the game without asking or saving. WantEndGame and a confirmed prompt both lead here.
    void Quit();

    // The first Update sets mWillEnteredSceneId to Main before calling this, so the id must be
    // chosen beforehand.
    void ActivateWillEnteredScene();
    void RecordInHistory(GameSceneId id);
    Handle<GameSceneManagerBase> CreateSceneManager(GameSceneId id);
    Routine SceneSwitchTransition(GameSceneId next);
    Routine CoverScreen();
    Routine UncoverScreen();
    Routine PlayOverlayClip(std::string clip, int firstPercent, float percentSpan, int lastPercent);
    Routine DismissOldScene();
    Routine PrepareBasicDress();
    Routine ShowAppShelfProgress();
    void SlideAppShelf(bool in);

    GameStatus mGameStatus = GameStatus::Non;
    // Points to the shared GameData and doesn't own it. Null until InitDataConfigurations, so
    // anything that can run earlier has to test it.
    GameData* mData = nullptr;
    Handle<GamePluginManager> mPluginManager;
    Handle<ZimoDressController> mDressController;
    bool mBasicDressStartPrepared = false;
    // True from the first WantEndGame on, which makes further requests do nothing. Only a
    // cancelled prompt clears it.
    bool mGameQuitIsProcessing = false;
    std::string mCurrBgMusicName;
    // Remembered so that ResumeBgMusic can start the same music again.
    std::optional<GameBgMusicContentInfo> mGameBgMusinContentInfo;

    // Looked up by tag in InitGlobalRefences. The screen, UI and scene roots are the ones kept
    // across levels there.
    Handle<SceneObject> mScreenRootTrans, mUIRootTrans, mSceneRootTrans, mSceneContentRootTrans,
        mSceneBackgroundRootTrans;
    Handle<SceneObject> mSceneCharacterRootTrans, mSceneMainCharacterTrans, mSceneCharacterMainBoneTrans;
    Handle<Camera> mSceneMainCamera;
    Handle<ParticleSystem> mSceneMainCharacterSuitEffect;
    Handle<GameGesturePanel> mGesturePanel;
    Handle<ZimoUIScreenMask> mScreenMask;
    Handle<SceneObject> mNewMoreAppObj;
    Vec3 mMoreAppOriginPos{0};
    RoutineHandle mAppShelfProgress;

    Handle<TapRecognizer> mTapRecognizer;
    Handle<DragRecognizer> mDragRecognizer, mTwoFingerDragRecognizer;
    Handle<PinchRecognizer> mPinchRecognizer;
    Handle<SwipeRecognizer> mSwipeRecognizer;
    // The only recognizer without an accessor above.
    Handle<LongPressRecognizer> mPressRecognizer;
    Handle<FingerDownDetector> mFingeDown;
    Handle<FingerUpDetector> mFingeUp;

    // Filled once by InitSceneDatas and looked up by scene id.
    std::map<GameSceneId, GameSceneData> mSceneManagerDatas;
    // Holds at most one manager for each scene id.
    std::map<GameSceneId, Handle<GameSceneManagerBase>> mRetainedSceneManagers;
    std::vector<GameSceneId> mPassedSceneIds;
    Handle<GameSceneManagerBase> mCurrSceneManager;
    std::vector<GameTransitionData> mSceneTransitionDatas;
    RoutineHandle mSwitch;
    GameTransitionData mTransition;  // of the running switch
    Handle<SceneObject> mOverlay;    // none where the screen mask covers the switch
    // Blocks IsReadyForScenePlay, and with it IsReadyForSceneExit, for as long as it is true.
    bool mSceneTransitionIsPlaying = false;
    // Starts false, but InitGlobalRefences sets it to true, so the game begins as if a switch had
    // just ended.
    bool mSceneSwitchTransitionFinished = false;
    bool mOldSceneDidExit = false, mNewSceneWillEnter = false, mNewSceneDidEnter = false;

    bool mScreenPopupIsShowing = false;
    float mRoleHairColorValue = 0;
};

}  // namespace lark
