// The dance itself: clips, targets and the timeline on one clock, and the scores that the targets bring in.
#include "dance/contest/GameDanceSceneManager.h"
#include "core/GameMainController.h"
#include "dance/targets/DanceSceneButtonClick.h"
#include "dance/targets/DanceSceneButtonDoubleClick.h"
#include "dance/targets/GameUIScoreEffects.h"
#include "engine/assets/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/system/Paths.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace lark {
namespace {

// She never sulks, so the dance goes by her.
constexpr int kPacemaker = 1;
// A target comes up this long before its beat: one with a ShowTime of 10 is due when the dance
// clock reaches 9.
constexpr float kTargetLeadSeconds = 1;
// These must come in a row, because CountCombo clears the count on a hit.
constexpr int kMissesToSulk = 3;
constexpr float kCameraLagSeconds = .1f;
constexpr float kPauseButtonX = 67;
constexpr const char *kRankingAppear = "Dance_UI_Ranking_Appear", *kRankingDisappear = "Dance_UI_Ranking_DisAppear";

void Show(SceneObject& object, std::string_view clip = {}) { object.SetActive(true).Get<Animator>()->Play(clip); }

void Slide(SceneObject& object, Vec3 position, float seconds) {
    Tween::MoveTo(object, position, {.seconds = seconds, .ease = Ease::InOutElastic, .local = true});
}

}  // namespace

// The place runs from 0 for the top row to 2 for the bottom one and is not checked, so a new place
// needs a height of its own.
Vec3 GameDanceSceneManager::RankingRowPosition(int place) {
    constexpr float kHeights[] = {48, -9, -64};
    return {-5, kHeights[place], 0};
}

// Finds the scene's dance objects, fills in the ranking board and starts loading the chart. The
// dance itself begins later, from the callback, once the chart has arrived.
void GameDanceSceneManager::initDanceData() {
    mShowTime = FindWithTag("DanceShowTime");
    mCameraDance = CameraRig::Find("CameraDance");
    mDancePositionObj = FindWithTag("DanceButtonPos");

    // The order follows the dancer index, with the heroine first, so that names and scores land in
    // the right rows.
    const PerDancer<std::string> rows = {"Label - Zimo", "Label - Dancer1", "Label - Dancer2"};
    for (int i = 0; i < kDancerCount; ++i) {
        mDanceScoreObj[i] = mDanceRanking->FindDescendant(rows[i]);
        mDanceScoreObj[i]->Get<Label>()->text = mPlayerName[i];
        mScoreLabels[i] = mDanceRanking->FindDescendant(rows[i] + " - Score")->Get<Label>();
    }
    ShowScores();

    // ChooseDifficulty has put the chart's file name in mDanceBtnStr by the time a dance is
    // chosen.
    Run(ZimoDanceDataManager::DownloadDanceData(Shared<Paths>().Streaming() / mDanceBtnStr,
                                                [this](auto chart) { DanceDataDownloadFinished(std::move(chart)); }));
}

void GameDanceSceneManager::DanceDataDownloadFinished(ZimoDanceDataManager::Chart chart) {
    // Without a dance, the pause button is the child's way out.
    if (!ZimoDanceDataManager::IsPlayable(chart, "GameDanceSceneManager")) return SlidePauseButton(true);
    mDanceIndexData = std::move(*chart);
    // One perfect hit per chart entry. ShowScorePanel adds this to the other high scores to get
    // the sum that a total is measured against.
    mDanceHighScore = DanceSceneButton::kPerfect * int(mDanceIndexData.AppDatas.size());
    Run(StartDance());
}

// Carries the whole dance, from the white fade to EndDance. The loop runs as long as the pacemaker
// still has clips to start or is playing her last one.
Routine GameDanceSceneManager::StartDance() {
    co_await FadeWhite(1);
    co_await FadeWhite(0);
    SlidePauseButton(true);

    // Begun any earlier in the frame, the clips would be moved on by all of it, and stay that far ahead of the music.
    co_await EndOfFrame();
    // Holds, for each dancer, the index in mCurDanceOrder of the clip she starts next.
    PerDancer<size_t> nextClips{};
    SetUpDance();
    // The index alone would end the dance too soon: with four clips it reaches 4 when the last one
    // begins, and IsPlaying keeps the loop going until that one is over.
    while (nextClips[kPacemaker] < mCurDanceOrder.size() || AnimatorOf(kPacemaker).IsPlaying()) {
        TickDance(nextClips);
        co_await Seconds(.01f);
    }
    EndDance();
}

// Starts the music, the camera's motion and the dance clock together, since cues, targets and
// clips have to agree on one zero. Scores and hit counts are not cleared here; TryAgain does that
// before a repeat.
void GameDanceSceneManager::SetUpDance() {
    mCurDanceOrder = mDanceOrder1;
    mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::Dance_Music), false);
    // The idle players have to let go of the dancers before TickDance hands out the first clips.
    StopIdling();
    mCameraDance.Motion().Stop();
    mCameraDance.Motion().Play();

    mIsDancing = true;
    mStartDanceTime = Time::PreciseNow();
    mCurDanceBtnIndex = mNextCue = 0;
    isAngery = false;
    mMissCount = mCombo = 0;

    Show(*mDanceRanking, kRankingAppear);
    shadowObj = mShadowObjectPrefab->Instantiate();
    CreateDanceShadow(Dancer(kHeroine), GameData::CharacterRootBoneName(), shadowObj);
    ShowTrails(true);
}

// One step of the dance. The order matters where a sulk ends: Rejoin must come before the clips
// are handed out, or the heroine would be given the clip that was next when she stopped.
void GameDanceSceneManager::TickDance(PerDancer<size_t>& nextClips) {
    for (const auto& overlay : {mReadGoObj, mRead321Obj}) {
        if (!overlay->Get<Animator>()->IsPlaying()) overlay->SetActive(false);
    }
    if (isAngery && !AnimatorOf(kHeroine).IsPlaying()) Rejoin(nextClips);
    for (int i = 0; i < kDancerCount; ++i) {
        // A dancer who has started her last clip is left alone, which also keeps the index within
        // the list.
        if (AnimatorOf(i).IsPlaying() || nextClips[i] >= mCurDanceOrder.size()) continue;
        AnimatorOf(i).Play(mCurDanceOrder[nextClips[i]++]);
    }

    Tween::MoveUpdate(mMainCamera->Object(), mCameraDance.position->Position(), kCameraLagSeconds);
    Tween::LookUpdate(mMainCamera->Object(), mCameraDance.focus->Position(), kCameraLagSeconds);
    SpawnDueTargets();

    // Rejoin zeroes the count when the sulk clip ends, so it takes three new misses to make her
    // sulk again.
    if (mMissCount >= kMissesToSulk) {
        AnimatorOf(kHeroine).Play("angery");
        isAngery = true;
        ShowTrails(false);
    }
    RunTimeline();
}

void GameDanceSceneManager::EndDance() {
    // Cleared first, so that a Resume from here on no longer turns off the looping of the music.
    mIsDancing = false;
    PlaySoundOf(*mCameraDance.root);
    CleanDanceShadow();
    Show(*mDanceRanking, kRankingDisappear);
    ShowTrails(false);
    mComboObj->hideEffect();
    mAllComboObj->SetActive(false);
    SlidePauseButton(false);
    ChangePlayStatus(PlayStatus::ShowScore);
    mData->mCanShowRetausPopup = true;
}

// Puts the heroine back in step after a sulk. She takes over the pacemaker's next index and joins
// the clip that the pacemaker is playing at the same point: if that is 40% through, hers starts at
// 40% as well.
void GameDanceSceneManager::Rejoin(PerDancer<size_t>& nextClips) {
    isAngery = false;
    ShowTrails(true);
    mMissCount = 0;

    Animator &heroine = AnimatorOf(kHeroine), &rival = AnimatorOf(kPacemaker);
    const auto clip = std::ranges::find_if(mCurDanceOrder, [&](const auto& name) { return rival.IsPlaying(name); });
    if (clip == mCurDanceOrder.end()) return;
    nextClips[kHeroine] = nextClips[kPacemaker];
    // The pacemaker's state needs no check, because she was just found playing this clip.
    if (AnimationState* state = heroine.State(*clip)) state->SetNormalizedTime(rival.State(*clip)->NormalizedTime());
    heroine.Play(*clip);
}

// Serves single and double targets alike: Target brings its own prefab name and reads the record
// that belongs to it.
template <class Target, class Record>
void GameDanceSceneManager::SpawnTarget(const Record& record, float secondsLate) {
    SceneObject& object = ZimoGlobalDefs::AddChild(mDancePositionObj, Load<ObjectTemplate>(Target::kResource));
    Target& target = *object.Get<Target>();
    target.init();
    target.setButtonPosition(record, !isAngery);
    // Its clip is about to move on by this whole frame, which would close the ring early after a long one.
    Animator& show = *object.Get<Animator>();
    // The start time is set back by the frame that is about to be added. A target .004 s late in a
    // .016 s frame starts at -.012 and shows .004 after the step. One that is .05 s late would
    // start at .034, but is held at 0.
    show.State(show.defaultClip)->time = std::min(secondsLate - Time::Delta(), 0.f);
    if (!ZimoGlobalDefs::Settings_MusicIsOn()) ZimoGlobalDefs::EnableClickSounds(object, false);
}

// Spawns every beat that has come due since the last step, so a slow frame catches up on several
// at once. It stops at the first beat still ahead, which means the chart has to be sorted by
// ShowTime.
void GameDanceSceneManager::SpawnDueTargets() {
    for (const auto& beats = mDanceIndexData.AppDatas; mCurDanceBtnIndex < beats.size(); ++mCurDanceBtnIndex) {
        const auto& beat = beats[mCurDanceBtnIndex];
        // An empty entry is passed over, and the loop still moves the index on.
        if (!beat) continue;
        // For a ShowTime of 10 and a clock at 9.005 this gives .005, so the target is due. At
        // 8.995 it is negative, and the index stays put for the next step.
        const float late = DanceClock() - (beat->ShowTime - kTargetLeadSeconds);
        if (late < 0) return;
        for (const auto& single : beat->oneButtonClickDatas) SpawnTarget<DanceSceneButtonClick>(single, late);
        for (const auto& pair : beat->twoButtonClickDatas) SpawnTarget<DanceSceneButtonDoubleClick>(pair, late);
    }
}

// Fires the cues whose time has come, in table order and once per dance, since mNextCue goes back
// to zero only in SetUpDance. After a long frame several may fire in one call.
void GameDanceSceneManager::RunTimeline() {
    using Self = GameDanceSceneManager;
    struct Cue {
        float seconds;
        void (Self::*happen)();
    };
    // Keep the times ascending: the loop looks at the next cue alone, so one placed too early in
    // the table would hold up those behind it. Each countdown starts a little under four seconds
    // before the show time ends, such as 70.12 before 74.
    static constexpr Cue kCues[] = {
        {4.4f, &Self::ShowReadyGo},  //
        {59, &Self::BeginFirstShowTime},
        {70.12f, &Self::ShowCountdown},
        {74, &Self::EndShowTime},  //
        {103.14f, &Self::BeginSecondShowTime},
        {114.28f, &Self::ShowCountdown},
        {118, &Self::EndShowTime},  //
    };
    while (mNextCue < std::size(kCues) && DanceClock() >= kCues[mNextCue].seconds) (this->*kCues[mNextCue++].happen)();
}

// TickDance hides the overlay again once its animation has stopped.
void GameDanceSceneManager::ShowReadyGo() { Show(*mReadGoObj); }

void GameDanceSceneManager::ShowCountdown() {
    Show(*mRead321Obj);
    // Brings back the decor that BeginShowTime hid, while the show time is still running out.
    ShowDecor(true);
}

void GameDanceSceneManager::BeginShowTime(std::string_view allComboClip) {
    // While this is set, CountCombo goes on counting but does not bring the combo display back.
    mIsShowTimed = true;
    mComboObj->hideEffect();
    if (mAllCombo) Show(*mAllComboObj, allComboClip);
    mShowTimeEffects->SetActive(true);
    Show(*mShowTime, "Dance_UI_ShowTime_Appear");
    PlaySoundOf(*mShowTime);
    for (const auto& particles : mShowTime->GetAllInChildren<ParticleSystem>()) particles->Play();
    Show(*mDanceRanking, kRankingDisappear);
    ShowDecor(false);
}

void GameDanceSceneManager::EndShowTime() {
    mIsShowTimed = false;
    // Without a run to count, it would show the digits of one that has been broken.
    if (mCombo >= 2) mComboObj->showEffect();
    mAllComboObj->SetActive(false);
    // Gives the next stretch a fresh start: the second show time asks just for a run without
    // misses since the first one ended.
    mAllCombo = true;
    mShowTimeEffects->SetActive(false);
    Show(*mDanceRanking, kRankingAppear);
}

void GameDanceSceneManager::ShowDecor(bool show) {
    for (const auto& decor : {mDanceScene, mDanceSceneEffect}) {
        if (decor) decor->SetActive(show);
    }
}

// Moves the button between x 67 and -67 and leaves its height and depth as they are.
void GameDanceSceneManager::SlidePauseButton(bool in) {
    Vec3 position = mPauseDance->Object().LocalPosition();
    position.x = in ? kPauseButtonX : -kPauseButtonX;
    Slide(mPauseDance->Object(), position, .2f);
}

void GameDanceSceneManager::addScore(int score) {
    CountCombo(score);
    // The rivals do about as well as the child, and on the first run always a little better.
    const int firstOffset = IsFirstRun() ? Random::Int(1, 3) : Random::Int(-2, 3);
    const int secondOffset = IsFirstRun() ? 1 : Random::Int(-2, 2);
    mDancerScores[kHeroine] += score;
    // The floor keeps a rival's total from falling: a score of 1 with an offset of -2 adds 0, not
    // -1.
    mDancerScores[1] += std::max(0, score + firstOffset);
    mDancerScores[2] += std::max(0, score + secondOffset);
    ShowScores();
    UpdateRanking();
}

// A miss breaks the run and counts towards a sulk. Any other score goes into its tally, clears the
// misses and lengthens the run.
void GameDanceSceneManager::CountCombo(int score) {
    if (score == DanceSceneButton::kMiss) {
        mAllCombo = false;
        mCombo = 0;
        ++mMissCount;
        return mComboObj->hideEffect();
    }
    mGoodCount += score == DanceSceneButton::kGood;
    mCoolCount += score == DanceSceneButton::kCool;
    mPerfectCount += score == DanceSceneButton::kPerfect;
    mMissCount = 0;
    if (++mCombo >= 2 && !mIsShowTimed) mComboObj->showEffect();
    // The effect gets one less than the run, so the third hit in a row passes 2.
    mComboObj->addScoreEffect(mCombo - 1);
}

void GameDanceSceneManager::ShowScores() {
    for (int i = 0; i < kDancerCount; ++i) {
        if (mScoreLabels[i]) mScoreLabels[i]->text = std::to_string(mDancerScores[i]);
    }
}

// Asks PlacesLedBy for an order under each possible leader and moves the rows that differ from it.
// Going from {0, 1, 2} to {1, 0, 2} slides the first two rows and leaves the third where it is.
void GameDanceSceneManager::UpdateRanking() {
    for (int leader = 0; leader < kDancerCount; ++leader) {
        const auto places = PlacesLedBy(leader, mDancerScores);
        for (int place = 0; places && place < kDancerCount; ++place) {
            const int dancer = (*places)[place];
            if (dancer == mRankingRows[place]) continue;
            PlaySoundOf(*mDanceScoreObj[mRankingRows.front()]);
            // Remembered at once, so a later call with the same order neither slides the row again
            // nor repeats the sound.
            mRankingRows[place] = dancer;
            Slide(*mDanceScoreObj[dancer], RankingRowPosition(place), .3f);
        }
    }
}

}  // namespace lark
