// The child's choices: buttons, the back key and the popups that hold them.
#include "dance/contest/GameDanceSceneManager.h"
#include "core/GameMainController.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "photo/GameScreenshotCapture.h"

namespace lark {

// Buttons that belong to the dance are dealt with here, and any other goes to the base class.
bool GameDanceSceneManager::ProcessButtonClick(IGameUIButtonIdentifier& button) {
    switch (button.ButtonId()) {
        // These two count as handled but do nothing here.
        case GameButtonId::Dance_Photo:
        case GameButtonId::Dance_Start: break;
        case GameButtonId::Dance_TryAgain: TryAgain(); break;
        case GameButtonId::Dance_Pause: showPausePopup(); break;
        case GameButtonId::Dance_Beginner: ChooseDifficulty(false); break;
        case GameButtonId::Dance_Master: ChooseDifficulty(true); break;
        case GameButtonId::Dance_Continue: Resume(); break;
        case GameButtonId::Dance_Tutorial_Close: CloseTutorialAndDance(); break;
        case GameButtonId::Dance_Map:
            // The pause has set the time scale to 0, and that must not be carried over to the map.
            Resume();
            EnterGameScene(GameSceneId::Map);
            break;
        default: return GameSceneManagerBase::ProcessButtonClick(button);
    }
    return true;
}

// Lets one press close just what lies on top: the photo, then the tutorial, the pause popup and
// the difficulty choice. During the dance it pauses, and otherwise it goes back to the map.
bool GameDanceSceneManager::ProcessBackEvent() {
    if (GameSceneManagerBase::ProcessBackEvent() || !IsPlaying()) return true;
    if (mIsScreenshotCapturing && mGameScreenshotCapture) {
        mGameScreenshotCapture->ProcessBackEvent();
    } else if (mDanceTutorialObj) {
        CloseTutorialAndDance();
    } else if (mDancePauseObj) {
        Resume();
    } else if (mSelectHardPopupObj->ActiveSelf() || mSelectHardPopupObj_Tutorial->ActiveSelf()) {
        // Backing out of the choice starts the beginner's dance.
        ChooseDifficulty(false);
    } else if (mPlayStatus == PlayStatus::Dance) {
        showPausePopup();
    } else {
        EnterGameScene(GameSceneId::Map);
    }
    return true;
}

bool GameDanceSceneManager::ProcessSceneTapAfterBase(const TapGesture&) {
    if (mPlayStatus != PlayStatus::ShowScoreFinished) return true;
    // A tap cuts short the wait at the end of ShowDressScore, which checks the status again and so
    // does not start the awards twice.
    ChangePlayStatus(PlayStatus::GetAwards);
    return false;
}

void GameDanceSceneManager::OnApplicationPause(bool paused) {
    // Pauses on the way back into the game. If the popup is already open, showPausePopup returns
    // at once.
    if (!paused && mPlayStatus == PlayStatus::Dance) showPausePopup();
}

bool GameDanceSceneManager::IsFirstRun() const { return mData->isFristOpenGame == 0; }

// Two fingers can click two buttons of one popup in the same frame, so each choice first checks that it is still open.
void GameDanceSceneManager::ChooseDifficulty(bool master) {
    if (mPlayStatus != PlayStatus::SelectDaceHard || mDanceTutorialObj) return;
    mDanceBtnStr = master ? "dance_hard.json" : "dance.json";
    mSelectHardPopupObj->SetActive(false);
    mSelectHardPopupObj_Tutorial->SetActive(false);
    // On the first run the status stays at SelectDaceHard while the tutorial is open, which is why
    // the guard above looks at the tutorial as well. CloseTutorialAndDance then starts the dance.
    if (IsFirstRun() && !master) return showDanceTutorial();
    ChangePlayStatus(PlayStatus::Dance);
}

void GameDanceSceneManager::CloseTutorialAndDance() {
    if (!mDanceTutorialObj) return;
    hideDanceTutorial();
    ChangePlayStatus(PlayStatus::Dance);
}

void GameDanceSceneManager::TryAgain() {
    if (mPlayStatus != PlayStatus::GetAwards) return;
    mFinalScoreMenuObj->SetActive(false);
    mFinalScoreMenuObj_01->SetActive(false);
    CleanQuarnQueen();
    // showAward hid the names for the crowning.
    ShowNames(true);
    // Scores and tallies go back to zero before the status changes, so nothing of the last dance
    // is carried into the new one.
    mMissCount = mPerfectCount = mCoolCount = mGoodCount = mCombo = 0;
    mDancerScores = {};
    ChangePlayStatus(PlayStatus::Dance);
}

void GameDanceSceneManager::showDanceTutorial() {
    mDanceTutorialObj = OpenPopup(mPopupDanceTutorial, Ease::OutBack, false);
}

void GameDanceSceneManager::showPausePopup() {
    // Sets the flag and tests its old value in one go, so a second call opens no second popup.
    // Resume clears it.
    if (std::exchange(mPaused, true)) return;
    mPauseDance->SetIsOn(false);
    mGameMainController->PauseBgMusic();
    // The popup grows on unscaled time, because the next line stops the scaled clock and would
    // leave it stuck near a hundredth of its size.
    mDancePauseObj = OpenPopup(mPopupDancePause, Ease::OutBounce, true);
    Time::SetScale(0);
}

void GameDanceSceneManager::Resume() {
    mPaused = false;
    mPauseDance->SetIsOn(true);
    mGameMainController->ResumeBgMusic();
    // Resumed music loops, but the dance must not begin again after its last chord.
    if (mIsDancing) mGameMainController->BgMusicSource()->SetLoop(false);
    Time::SetScale(1);
    hidePausePopup();
}

void GameDanceSceneManager::Grow(SceneObject& popup, Ease ease, bool unscaledTime) {
    // The tween ends at the scale it finds, so full size is restored first. Otherwise a popup
    // shown again halfway through its growth would stay small.
    popup.SetActive(true).SetLocalScale(Vec3(1));
    Tween::ScaleFrom(popup, Vec3(.01f), {.seconds = 1, .ease = ease, .unscaledTime = unscaledTime});
}

// Puts a popup on the screen root, wires its buttons and darkens what lies behind it. The caller
// keeps the returned handle and later passes it to ClosePopup.
Handle<SceneObject> GameDanceSceneManager::OpenPopup(const TemplateRef& prefab, Ease ease, bool unscaledTime) {
    SceneObject& popup = ZimoGlobalDefs::AddChild(mGameMainController->ScreenRootTrans(), prefab);
    Grow(popup, ease, unscaledTime);
    WireButtons(popup);
    ZimoGlobalDefs::EnableClickSounds(popup, ZimoGlobalDefs::Settings_MusicIsOn());
    FadeMask(Color::Black.WithAlpha(.5f), .3f);
    // The mask catches taps meant for what is behind the popup.
    mGameMainController->MainScreenMask()->SetColliderEnabled(true);
    return popup;
}

void GameDanceSceneManager::ClosePopup(Handle<SceneObject>& popup) {
    // The mask is left alone unless it is this scene's doing: a scene switch may be using it.
    const bool veiled = popup || mMaskFade.IsRunning();
    // This empties the handle, so whether a popup was open had to be noted before.
    Discard(popup);
    // A fade still running would darken the mask again after it is cleared below.
    mMaskFade.Stop();
    const auto mask = mGameMainController ? mGameMainController->MainScreenMask() : nullptr;
    if (!veiled || !mask) return;
    mask->SetMaskColor(Color::Clear);
    mask->SetColliderEnabled(false);
}

}  // namespace lark
