/*
 * Brings the contest's level in and out and walks the contest through its first stages. Handles
 * are gathered from three sources: the main controller, the UI tree and the tagged objects of the
 * loaded level. After that ChangePlayStatus drives the course, as it stores the stage and starts
 * the work that belongs to it, and the entrance routine calls it again to move on. Stage routines
 * go through Run into one list, so that StopContest can end them together, whether PlayEnd or
 * CleanContent asks for it.
 */
#include "dance/contest/GameDanceSceneManager.h"

#include "core/GameMainController.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "dance/targets/DanceSceneButton.h"
#include "dance/targets/GameUIScoreEffects.h"
#include "dance/venue/SpectrumMeter.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Levels.h"

namespace lark {

void GameDanceSceneManager::SetMainController(Handle<IZimoSceneManagerController> controller) {
    GameSceneManagerBase::SetMainController(std::move(controller));
    // The argument has been moved from by now, so the check and all that follows read the member.
    if (!mGameMainController) return;
    mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans();
    mCharacterTrans = mGameMainController->SceneCharacterTrans();
    // The heroine's player takes slot 0, and the braces leave the rivals' two slots empty.
    mCharacterAnimPlayers = {mCharacterTrans->GetOrAdd<ZimoRoleIdleAnimationPlayer>()};
    mCharacterTrans->GetOrAdd<AudioSource>();
}

void GameDanceSceneManager::Init() {
    GameSceneManagerBase::Init();
    mData = &GameData::SharedData();
    mDressController = ZimoDressController::SharedController();
    if (mGameMainController) mGameMainController->mCopyDressStartPrepared = false;
    Levels::Load(DanceLevelName);
}

void GameDanceSceneManager::Clean() {
    Levels::Load("Empty");
    GameSceneManagerBase::Clean();
}

void GameDanceSceneManager::InitSceneElementTypes() {
    mOwnedSceneElementTypes = SceneElementType::UI | SceneElementType::Content;
    mShowedSceneElementTypes = mHidedSceneElementTypes = SceneElementType::None;
}

void GameDanceSceneManager::InitSceneGestureTypes() {
    mValidGestureTypes = ZimoGestureType::Tap | ZimoGestureType::Drag | ZimoGestureType::Pinch;
}

// Init only requests the level. InitContent looks up tagged objects in it, so readiness must also
// wait until loading is over.
bool GameDanceSceneManager::IsSceneReadyForInitialization() {
    return GameSceneManagerBase::IsSceneReadyForInitialization() && !Levels::IsLoading();
}

// CameraRig::Hold moves the main camera, so its pose is kept here for ResumeInitSceneInfos. The
// camera's scale is not kept, as that method sets it to 1.
void GameDanceSceneManager::RecordInitSceneInfos() {
    GameSceneManagerBase::RecordInitSceneInfos();
    mMainCameraOriginPos = mMainCamera->Object().LocalPosition();
    mMainCameraOriginRotation = mMainCamera->Object().LocalRotation();
    mCharacterRootOriginPos = mCharacterRootTrans->LocalPosition();
    mCharacterRootOriginScale = mCharacterRootTrans->LocalScale();
}

void GameDanceSceneManager::ResumeInitSceneInfos() {
    if (mMainCamera) {
        SceneObject& camera = mMainCamera->Object();
        camera.SetLocalPosition(mMainCameraOriginPos)
            .SetLocalRotation(mMainCameraOriginRotation)
            .SetLocalScale(Vec3(1));
    }
    if (mCharacterRootTrans) {
        mCharacterRootTrans->SetLocalPosition(mCharacterRootOriginPos).SetLocalScale(mCharacterRootOriginScale);
    }
    GameSceneManagerBase::ResumeInitSceneInfos();
}

void GameDanceSceneManager::InitUI() {
    GameSceneManagerBase::InitUI();
    SceneObject& ui = *mUiRootTrans;
    // While the popups still show, so that their buttons are among those found.
    mPauseDance = ui.GetInChildren<GameUISwitchSpriteIDButton>();
    WireButtons(ui);

    // Finds an object, switches it off and hands it back, so one line can both hide it and keep
    // its handle. The lookup is dereferenced at once, so each name has to exist in the UI tree.
    const auto hidden = [&](const char* name) -> SceneObject& { return ui.FindDescendant(name)->SetActive(false); };
    mFinalScoreMenuObj = hidden("UI Panel - Popup DanceContinue");
    mFinalScoreMenuObj_01 = hidden("UI Panel - Popup DanceContinue_01");
    mSelectHardPopupObj = hidden("UI Panel - Popup DanceHardSelect");
    mSelectHardPopupObj_Tutorial = hidden("UI Panel - Popup DanceHardSelect_Tutorial");
    mReadGoObj = hidden("UI - Texture - Read GO");
    mRead321Obj = hidden("UI - Texture - 321");
    mComboObj = hidden("Sprite - Combo").Get<GameUIScoreEffects>();
    mAllComboObj = hidden("Sprite - AllCombo");
    mDanceRanking = ui.FindDescendant("UI - Texture - Score BG");
    mHomeBtn = ui.FindDescendant("UI - Sprite Button (map)");
}

void GameDanceSceneManager::CleanUI() {
    GameSceneManagerBase::CleanUI();
    mDanceScoreObj = {};
    mDancerScores = {};
}

void GameDanceSceneManager::InitContent() {
    ChangePlayStatus(PlayStatus::Init);
    mShowTimeEffects = FindWithTag("ShowTimeEffect")->SetActive(false);
    mAwardEffects = FindWithTag("BanJiangEffect")->SetActive(false);
    mDanceScene = FindWithTag("DanceScene");
    mDanceSceneEffect = FindWithTag("DanceSceneEffect");
    // The meter is optional, unlike the tagged objects above, which are used without a check.
    if (const auto meter = FindObject("spectrumMeterPrefab")) {
        meter->Get<SpectrumMeter>()->source = mGameMainController->BgMusicSource();
    }

    DrawNames();
    PlaceHeroine();
    // Rivals take indexes 1 and 2, since 0 is kHeroine.
    for (int rival = 1; rival < kDancerCount; ++rival) AddRival(rival);
    // Keyed by this object; StopContest uses the same key to unsubscribe.
    DanceSceneButton::sendScore().Subscribe(this, &GameDanceSceneManager::addScore);
    Run(CreateDancer());
}

void GameDanceSceneManager::CleanContent() {
    // Comes first, so that no contest routine is still at work on the dancers when they are
    // cleaned. After PlayEnd it may be a second stop, which finds the routine list already empty.
    StopContest();
    StopAnimFlowAudio();
    if (mGameMainController) PlaySceneMusic(GameBgMusicType::MapAndHome);
    CleanDancers();
    if (mGameMainController) mGameMainController->RequestCleanAssets();
}

void GameDanceSceneManager::PlayEnd() {
    if (IsPlaying()) StopContest();
    GameSceneManagerBase::PlayEnd();
}

// Wherever the contest stands, the next scene finds the clock running and the screen clear.
void GameDanceSceneManager::StopContest() {
    ChangePlayStatus(PlayStatus::None);
    // The list is swapped out before the loop, so nothing that happens while a routine stops can
    // change the vector being walked.
    for (const RoutineHandle& routine : std::exchange(mContestRoutines, {})) routine.Stop();
    DanceSceneButton::sendScore().Unsubscribe(this);
    mIsDancing = mPaused = false;
    Time::SetScale(1);
    hidePausePopup();
    hideDanceTutorial();
}

void GameDanceSceneManager::ChangePlayStatus(PlayStatus status) {
    // Stored before anything starts, so that a further change made by the started work is not
    // overwritten. Statuses without a case, such as Init and None, are only recorded.
    mPlayStatus = status;
    switch (status) {
        case PlayStatus::ShowStart: return Run(StartEntrance());
        case PlayStatus::SelectDaceHard: return Run(SelectDaceHard());
        case PlayStatus::Dance: return initDanceData();
        case PlayStatus::ShowScore: return Run(ShowDressScore());
        case PlayStatus::GetAwards: return Run(showAward());
        default: return;
    }
}

void GameDanceSceneManager::Run(Routine routine) {
    const RoutineHandle started = Start(std::move(routine));
    // Finished routines are dropped at each start, which keeps the list short: with A finished and
    // B running, starting C leaves B and C.
    std::erase_if(mContestRoutines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    mContestRoutines.push_back(started);
}

Routine GameDanceSceneManager::StartEntrance() {
    const CameraRig rig = CameraRig::Find("CameraEntrance");
    mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::Dance_Entrance), false);
    // The idle players are stopped before the entrance clips begin, so that the two do not compete
    // for the animators.
    StopIdling();
    for (int i = 0; i < kDancerCount; ++i) AnimatorOf(i).Play(mData->mCharacterDanceEntanceAnimDatas[i]->AnimName);

    rig.Motion().Play();
    // The main camera is set to the rig anew in each frame until the clip ends. A clip that loops
    // would hold the contest here.
    while (rig.Motion().IsPlaying()) {
        rig.Hold(mMainCamera->Object());
        co_await NextFrame();
    }
    PlaySoundOf(*rig.root);
    mHomeBtn->SetActive(false);
    ChangePlayStatus(PlayStatus::SelectDaceHard);
}

Routine GameDanceSceneManager::SelectDaceHard() {
    StartIdling();
    PlaySceneMusic(GameBgMusicType::Dance_Select);
    // The routine shows the popup but chooses nothing: the status stays SelectDaceHard until other
    // code changes it.
    Grow(IsFirstRun() ? *mSelectHardPopupObj_Tutorial : *mSelectHardPopupObj, Ease::OutBounce);
    co_await Seconds(1);
}

// One fade at a time, so that an earlier one cannot outlast this one and leave the screen veiled.
RoutineHandle GameDanceSceneManager::FadeMask(Color color, float seconds) {
    mMaskFade.Stop();
    // Kept for the next call to stop, and returned so that the caller can await this fade.
    return mMaskFade = Start(mGameMainController->MainScreenMask()->FadeMask(color, seconds));
}

// Fades run on unscaled time, but what follows one must not begin under the pause popup.
Routine GameDanceSceneManager::FadeWhite(float alpha) {
    // A pause at this point skips the fade rather than postponing it. The wait below also catches
    // a pause that began during the fade.
    if (!mPaused) co_await FadeMask(Color::White.WithAlpha(alpha), .5f);
    co_await Until([this] { return !mPaused; });
}

void GameDanceSceneManager::PlaySoundOf(const SceneObject& object) {
    const auto source = object.Get<AudioSource>();
    if (source && ZimoGlobalDefs::Settings_MusicIsOn()) source->Play();
}

GameDanceSceneManager::CameraRig GameDanceSceneManager::CameraRig::Find(const std::string& tag) {
    // "CameraEntrance" also needs "CameraEntrance_Pos" and "CameraEntrance_Focus" in the level.
    return {FindWithTag(tag), FindWithTag(tag + "_Pos"), FindWithTag(tag + "_Focus")};
}

void GameDanceSceneManager::CameraRig::Hold(SceneObject& camera) const {
    // The position is set first, because the direction to the focus depends on where the camera
    // stands.
    camera.SetPosition(position->Position()).LookAt(focus->Position());
}

}  // namespace lark
