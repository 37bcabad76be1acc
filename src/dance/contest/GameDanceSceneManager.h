// The dance contest: the heroine and two rivals make their entrance, dance while the child taps to the beat, and are
// ranked and crowned. It loads its venue as a level; the main controller owns it.
#pragma once

#include "core/anim/ZimoAnimationFlowRole.h"
#include "core/scene/GameSceneManagerBase.h"
#include "dance/chart/ZimoDanceDataManager.h"
#include "dance/contest/Standings.h"
#include "engine/math/Ease.h"

namespace lark {

class GameData;
class GameScreenshotCapture;
class GameUIScoreEffects;
class Label;
class ZimoDressController;
class ZimoRoleIdleAnimationPlayer;

// Two kinds of index meet in this class. PerDancer arrays and mAnimFlowRoles go by dancer, with
// the heroine at 0, while mScorePanels goes by place. Places translates from one to the other: its
// index is a place and its value a dancer. Both are plain integers, so the compiler will not
// notice a mix-up.
class GameDanceSceneManager : public GameSceneManagerBase {
public:
    // The values are not in running order: ShowStart leads to SelectDaceHard, which is listed
    // after ShowScore. Comparing them with < therefore says nothing about progress.
    enum class PlayStatus {
        None,
        Init,
        ShowStart,
        ShowScore,
        ShowScoreFinished,
        SelectDaceHard,
        Dance,
        ShowFinishedScore,
        GetAwards,
        DanceFinished,
    };

    static constexpr const char* kScorePanels[] = {"UI - ScoreTotal - NO1", "UI - ScoreTotal - NO2",
                                                   "UI - ScoreTotal - NO3"};
    // The banner's clip at each show time.
    static constexpr const char* kAllComboClips[] = {"mallComboDance_UI_ShowAllCombo", "Dance_UI_ShowAllCombo"};
    // Under the ranking panel, from the first row to the third.
    static Vec3 RankingRowPosition(int place);
    // Static, so that GameData can fill its own list without a contest at hand. Each call returns
    // a vector of its own.
    static std::vector<std::string> RivalNames();

    TemplateRef mPopupDanceTutorial, mPopupDancePause;
    TemplateRef mDollPrefab, mShadowObjectPrefab, mDanceNamePrefab, mDanceQuarnQueenPrefab;
    // Init loads the level of this name, so a change has to come before that.
    std::string DanceLevelName = "Dance";
    std::string screenshotCaptureObjectPrefabName = "common_screenshot_capture";
    std::vector<std::string> mDanceName = RivalNames();
    std::vector<std::string> mDanceOrder1, mCurDanceOrder;
    int mDanceHighScore = 240;

    void SetMainController(Handle<IZimoSceneManagerController> controller) override;
    bool ProcessBackEvent() override;

    PlayStatus CurrentPlayStatus() const { return mPlayStatus; }
    bool IsDancing() const { return mIsDancing; }
    // Seconds since the music began.
    float DanceClock() const { return float(Time::PreciseNow() - mStartDanceTime); }
    const ZimoDanceButtonIndexData& Chart() const { return mDanceIndexData; }
    // A live view, not a snapshot: the numbers change as points are added, and CleanUI sets them
    // to zero.
    const PerDancer<int>& DancerScores() const { return mDancerScores; }

protected:
    void Init() override;
    void Clean() override;
    void InitSceneElementTypes() override;
    bool IsSceneReadyForInitialization() override;
    void RecordInitSceneInfos() override;
    void ResumeInitSceneInfos() override;
    void InitUI() override;
    void CleanUI() override;
    void InitContent() override;
    void CleanContent() override;
    void PlayEnd() override;
    void OnApplicationPause(bool paused) override;

    void InitSceneGestureTypes() override;
    bool AllowSceneTouch() override { return true; }
    // Both must agree: the base has to allow the touch and the scene has to be playing.
    bool AllowUITouch() override { return GameSceneManagerBase::AllowUITouch() && IsPlaying(); }
    bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
    // Drag and pinch are among the valid gestures, but here they get a constant answer and move
    // nothing.
    bool ProcessSceneDragAfterBase(const DragGesture& gesture) override { return true; }
    bool ProcessScenePinchAfterBase(const PinchGesture& gesture) override { return true; }
    bool ProcessButtonClick(IGameUIButtonIdentifier& button) override;

private:
    // Constants for three of the four parts of a Result. They add up to 145, or to 385 together
    // with mDanceHighScore at its initial 240.
    static constexpr int mSpaHighScore = 40, mMakeupHighScore = 35, mDressupHighScore = 70;

    // An animated object with the two points that the main camera stands on and looks at.
    struct CameraRig {
        static CameraRig Find(const std::string& tag);
        void Hold(SceneObject& camera) const;
        // Dereferences both the root and its Animator, so it may be called only on a rig that was
        // found, not on a default one.
        Animator& Motion() const { return *root->Get<Animator>(); }

        // Find fills these by position in a braced list, so their order must stay as it is.
        Handle<SceneObject> root, position, focus;
    };

    // One dancer's points by source. The total is worked out on request and cannot fall behind the
    // parts: 30, 20, 50 and 200 give 300.
    struct Result {
        int Total() const { return spa + makeup + dressup + dance; }

        int spa = 0, makeup = 0, dressup = 0, dance = 0;
    };

    // The course of the contest

    void ChangePlayStatus(PlayStatus status);
    // Starts a routine that ends when the scene is left.
    void Run(Routine routine);
    // Has to be harmless when repeated, as PlayEnd and CleanContent can both call it for one
    // contest.
    void StopContest();
    Routine StartEntrance();
    Routine SelectDaceHard();
    RoutineHandle FadeMask(Color color, float seconds);
    Routine FadeWhite(float alpha);
    static void PlaySoundOf(const SceneObject& object);

    // Dancers

    void DrawNames();
    void PlaceHeroine();
    void AddRival(int index);
    void AddNameLabel(int index);
    Routine CreateDancer();
    static void CreateDanceShadow(SceneObject& character, const std::string& boneName,
                                  const Handle<SceneObject>& object);
    // Valid only once the dancer's role has been added: at() throws for an index beyond the
    // vector's end. AnimatorOf has the same precondition.
    SceneObject& Dancer(int index) const { return *mAnimFlowRoles.at(index).RoleObject(); }
    Animator& AnimatorOf(int index) const { return *mAnimFlowRoles.at(index).RoleAnimation(); }
    void StartIdling();
    void StopIdling();
    void ShowNames(bool show);
    void ShowTrails(bool show);
    void CleanDancers();
    void CleanDanceShadow() { Discard(shadowObj); }
    void CleanDanceName();
    void CleanQuarnQueen() { Discard(mQuarnQueen); }
    void StopAnimFlowAudio();
    static void Discard(Handle<SceneObject>& object);

    // Popups

    bool IsFirstRun() const;
    // Growth on scaled time stands still while the time scale is 0, so a popup shown with the
    // clock stopped needs unscaledTime. The difficulty popups open with the default.
    static void Grow(SceneObject& popup, Ease ease, bool unscaledTime = false);
    Handle<SceneObject> OpenPopup(const TemplateRef& prefab, Ease ease, bool unscaledTime);
    // Must accept an empty handle, since StopContest closes both popups whether or not they are
    // open.
    void ClosePopup(Handle<SceneObject>& popup);
    void showDanceTutorial();
    void hideDanceTutorial() { ClosePopup(mDanceTutorialObj); }
    void showPausePopup();
    void hidePausePopup() { ClosePopup(mDancePauseObj); }
    void Resume();
    void ChooseDifficulty(bool master);
    void CloseTutorialAndDance();
    void TryAgain();

    // The dance

    void initDanceData();
    void DanceDataDownloadFinished(ZimoDanceDataManager::Chart chart);
    Routine StartDance();
    void SetUpDance();
    // The caller owns the clip positions and passes them by reference, so they carry over from one
    // tick to the next. Rejoin works on the same kind of array.
    void TickDance(PerDancer<size_t>& nextClips);
    void EndDance();
    void Rejoin(PerDancer<size_t>& nextClips);
    void SpawnDueTargets();
    // Only declared here, so a source file that calls it needs the definition in view as well.
    template <class Target, class Record>
    void SpawnTarget(const Record& record, float secondsLate);
    void RunTimeline();
    void ShowReadyGo();
    void ShowCountdown();
    void BeginFirstShowTime() { BeginShowTime(kAllComboClips[0]); }
    void BeginSecondShowTime() { BeginShowTime(kAllComboClips[1]); }
    void BeginShowTime(std::string_view allComboClip);
    void EndShowTime();
    void ShowDecor(bool show);
    void SlidePauseButton(bool in);
    // Called through DanceSceneButton's score signal, from InitContent's subscription until
    // StopContest removes it.
    void addScore(int score);
    void CountCombo(int score);
    void ShowScores();
    void UpdateRanking();

    // Results

    Routine ShowDressScore();
    Routine HideDressScore();
    Result ResultOf(int dancer) const;
    // The result is passed by value because a coroutine keeps its own copy across suspensions,
    // whereas a reference could outlive the caller's object.
    Routine ShowScorePanel(int place, Result result);
    Routine showAward();
    Routine Celebrate();
    void HoldCelebration(const CameraRig& rig) const;
    void PhotographWinner();
    Routine OfferAnotherDance();
    void OnScreenshotProcessFinished();
    Vec3 MainCameraWordPosToUiCameraWordPos(Vec3 world) const;

    PlayStatus mPlayStatus = PlayStatus::None;
    // FadeWhite polls this flag and holds its routine back while it is set.
    bool mPaused = false;
    // Not owned. It points at the shared data from Init on and is null before that.
    GameData* mData = nullptr;
    Handle<ZimoDressController> mDressController;
    // Filled by Run alone. A routine started in another way is not stopped with the contest's
    // list.
    std::vector<RoutineHandle> mContestRoutines;
    // Outside the list above, because FadeMask starts it directly and has to find exactly this one
    // to stop it.
    RoutineHandle mMaskFade;

    Handle<SceneObject> mCharacterRootTrans, mCharacterTrans;
    // The initial values are a neutral pose, with positions at the origin and a scale of 1, until
    // RecordInitSceneInfos overwrites them.
    Vec3 mMainCameraOriginPos{0}, mCharacterRootOriginPos{0}, mCharacterRootOriginScale{1};
    Quat mMainCameraOriginRotation = kNoRotation;
    std::vector<ZimoAnimationFlowRole> mAnimFlowRoles;
    PerDancer<Handle<ZimoRoleIdleAnimationPlayer>> mCharacterAnimPlayers;
    PerDancer<std::string> mPlayerName;
    PerDancer<Handle<SceneObject>> mDanceNames;
    Handle<SceneObject> shadowObj, mQuarnQueen, mLHandTrail, mRHandTrail;
    Handle<SceneObject> mShowTimeEffects, mAwardEffects, mDanceScene, mDanceSceneEffect;

    Handle<SceneObject> mDanceTutorialObj, mDancePauseObj;
    Handle<SceneObject> mFinalScoreMenuObj, mFinalScoreMenuObj_01, mSelectHardPopupObj, mSelectHardPopupObj_Tutorial;
    Handle<SceneObject> mHomeBtn, mReadGoObj, mRead321Obj, mAllComboObj, mShowTime, mDanceRanking, mDancePositionObj;
    Handle<GameUISwitchSpriteIDButton> mPauseDance;
    Handle<GameUIScoreEffects> mComboObj;
    PerDancer<Handle<SceneObject>> mDanceScoreObj;  // the ranking's rows
    PerDancer<Handle<Label>> mScoreLabels;
    // Starts as a proper order, with each dancer once, unlike mPlaces, whose zeros name the
    // heroine three times until a ranking is stored.
    Places mRankingRows{0, 1, 2};

    std::string mDanceBtnStr = "dance.json";
    ZimoDanceButtonIndexData mDanceIndexData;
    CameraRig mCameraDance;
    bool mIsDancing = false;
    // A double, as a long-running clock needs it: near 100000 seconds a float moves in steps of
    // about 0.008. DanceClock subtracts first and narrows only the small difference.
    double mStartDanceTime = 0;
    size_t mCurDanceBtnIndex = 0;
    size_t mNextCue = 0;  // of the timeline
    bool mIsShowTimed = false;
    bool isAngery = false;
    bool mAllCombo = true;           // no miss since the last show time
    int mMissCount = 0, mCombo = 0;  // both in a row
    int mPerfectCount = 0, mCoolCount = 0, mGoodCount = 0;
    PerDancer<int> mDancerScores{};

    Places mPlaces{};
    std::array<Handle<SceneObject>, kDancerCount> mScorePanels;  // by place
    Handle<GameScreenshotCapture> mGameScreenshotCapture;
    bool mIsScreenshotCapturing = false;
};

}  // namespace lark
