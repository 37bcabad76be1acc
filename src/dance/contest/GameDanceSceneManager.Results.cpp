// After the dance: the score panels, the crowning, and the winner's photo or another try.
#include "dance/contest/GameDanceSceneManager.h"

#include <span>

#include "core/GameMainController.h"
#include "dance/score/GameScoreManager.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "photo/GameScreenshotCapture.h"

namespace lark {
namespace {

constexpr const char* kHighScoreKey = "HighScore";

// How the panel for one place is shown. The table below is indexed by place, and the winner's
// smaller drop sets her panel 60 higher than the other two.
struct PanelShow {
    float drop;  // below the middle of the screen
    float starSeconds;
};
constexpr PanelShow kPanelShows[kDancerCount] = {{75, 1.5f}, {135, 1.2f}, {135, .6f}};

void SetLocalX(SceneObject& object, float x) {
    object.SetLocalPosition({x, object.LocalPosition().y, object.LocalPosition().z});
}

// The room a dancer takes from her feet up, with raised arms, wings and a wide skirt, and what is kept free at each
// edge of the picture.
constexpr float kDancerHalfWidth = .22f, kDancerHeight = .8f, kPictureMargin = .03f;

// Moves the camera back along its line of sight, never nearer, until every dancer stands inside the picture. A narrow
// screen needs the longest step.
void StepBackToShow(Camera& camera, std::span<const Vec3> feet) {
    const Mat4 toView = camera.WorldToView();
    const Vec2 slope =
        Vec2(camera.Aspect(), 1) * std::tan(glm::radians(camera.fieldOfView) / 2) * (1 - 2 * kPictureMargin);
    float back = 0;
    for (const Vec3& foot : feet) {
        for (const float x : {-kDancerHalfWidth, kDancerHalfWidth}) {
            for (const float y : {0.f, kDancerHeight}) {
                const Vec3 view(toView * Vec4(foot + Vec3(x, y, 0), 1));
                back = std::max({back, std::abs(view.x) / slope.x - view.z, std::abs(view.y) / slope.y - view.z});
            }
        }
    }
    SceneObject& eye = camera.Object();
    eye.SetPosition(eye.Position() - eye.Forward() * back);
}

}  // namespace

Routine GameDanceSceneManager::ShowDressScore() {
    co_await FadeWhite(1);
    StartIdling();
    PlaySceneMusic(GameBgMusicType::Dance_Finished);
    co_await FadeWhite(0);

    PerDancer<Result> results;
    PerDancer<int> totals{};
    for (int i = 0; i < kDancerCount; ++i) totals[i] = (results[i] = ResultOf(i)).Total();
    mPlaces = FinalPlaces(totals);
    for (int place = 0; place < kDancerCount; ++place) co_await ShowScorePanel(place, results[mPlaces[place]]);

    ChangePlayStatus(PlayStatus::ShowScoreFinished);
    co_await Seconds(3);
    if (mPlayStatus == PlayStatus::ShowScoreFinished) ChangePlayStatus(PlayStatus::GetAwards);
}

GameDanceSceneManager::Result GameDanceSceneManager::ResultOf(int dancer) const {
    if (dancer != kHeroine) {
        return {Random::Int(15, mSpaHighScore), Random::Int(10, mMakeupHighScore), Random::Int(25, mDressupHighScore),
                mDancerScores[dancer]};
    }
    GameScoreManager& scores = GameScoreManager::SharedScore();
    return {scores.SceneScore(GameSceneNames::SPA), scores.SceneScore(GameSceneNames::MakeUp),
            scores.SceneScore(GameSceneNames::DressUp), mDancerScores[dancer]};
}

Routine GameDanceSceneManager::ShowScorePanel(int place, Result result) {
    const int dancer = mPlaces[place];
    const Handle<SceneObject> panel = mScorePanels[place] =
        ZimoGlobalDefs::AddChild(FindWithTag("DanceScorePos"), Load<ObjectTemplate>(kScorePanels[place]));
    panel->SetPosition(MainCameraWordPosToUiCameraWordPos(Dancer(dancer).Position()));
    panel->SetLocalPosition(panel->LocalPosition() - kUp * kPanelShows[place].drop);

    const auto fill = [&](const std::string& name, int score) {
        panel->FindDescendant("UI - Label - Score" + name)->Get<Label>()->text = std::to_string(score);
    };
    fill("Spa", result.spa);
    fill("MakeUp", result.makeup);
    fill("DressUp", result.dressup);
    fill("Dance", result.dance);
    fill("Total", result.Total());
    const Handle<SceneObject> newHigh = panel->FindDescendant("UI - Sprite - NewHigh")->SetActive(false);

    Tween::MoveFrom(*panel, {-200, panel->Position().y, panel->Position().z},
                    {.seconds = 1, .ease = Ease::InOutElastic, .local = true});
    co_await Seconds(1);
    const int highest = mSpaHighScore + mMakeupHighScore + mDressupHighScore + mDanceHighScore;
    panel->FindDescendant("UI - Obj - Stars")->Get<Animator>()->Play(StarClip(place, double(result.Total()) / highest));
    co_await Seconds(kPanelShows[place].starSeconds);

    if (dancer != kHeroine || result.Total() < Shared<Preferences>().GetInt(kHighScoreKey)) co_return;
    Tween::ScaleFrom(newHigh->SetActive(true), newHigh->LocalScale() * 10.f, {.seconds = .3f, .ease = Ease::OutCubic});
    co_await Seconds(.3f);
    Shared<Preferences>().SetInt(kHighScoreKey, result.Total());
    mData->SaveRecord();
}

Routine GameDanceSceneManager::HideDressScore() {
    co_await NextFrame();
    for (auto& panel : mScorePanels) Discard(panel);
}

Vec3 GameDanceSceneManager::MainCameraWordPosToUiCameraWordPos(Vec3 world) const {
    const auto uiCamera = mGameMainController->SceneUIRootTrans()->GetInChildren<Camera>();
    const Vec3 point = uiCamera->ScreenToWorldPoint({mMainCamera->WorldToScreenPoint(world).x, 0, 0});
    return {point.x, 0, point.z};
}

Routine GameDanceSceneManager::showAward() {
    Run(HideDressScore());
    ShowNames(false);
    SceneObject& winner = Dancer(mPlaces.front());
    mQuarnQueen = mDanceQuarnQueenPrefab->Instantiate();
    SetLocalX(*mQuarnQueen, winner.LocalPosition().x);
    CreateDanceShadow(winner, GameData::CharacterRootBoneName(), mQuarnQueen);

    co_await Celebrate();
    if (mPlaces.front() == kHeroine) {
        PhotographWinner();
    } else {
        co_await OfferAnotherDance();
    }
}

Routine GameDanceSceneManager::Celebrate() {
    const CameraRig rig = CameraRig::Find("CameraCelebrate");
    const Handle<SceneObject> drift = FindWithTag("PositionAward"), winner = Dancer(mPlaces.front());

    co_await FadeWhite(1);
    StopIdling();
    for (const int dancer : mPlaces) AnimatorOf(dancer).Play(dancer == mPlaces.front() ? "qingzhu" : "angery");
    rig.root->SetPosition(winner->Position());
    rig.Motion().Play();
    drift->Get<Animator>()->Play();
    mAwardEffects->SetLocalPosition(winner->LocalPosition()).SetActive(true);
    // The camera cuts to her while the screen is white.
    rig.Motion().Sample();
    HoldCelebration(rig);
    co_await FadeWhite(0);

    PlaySoundOf(*rig.root);
    while (rig.Motion().IsPlaying()) {
        mAwardEffects->SetLocalPosition(winner->LocalPosition() + drift->LocalPosition());
        HoldCelebration(rig);
        // A loser's sulk is soon over, and then she is glad for the winner.
        for (const int loser : {mPlaces[1], mPlaces[2]}) {
            if (!AnimatorOf(loser).IsPlaying()) AnimatorOf(loser).Play("applaud");
        }
        co_await NextFrame();
    }
}

// The rig goes round the winner. The camera looks halfway from her to the middle of the line of dancers, so that a
// rival who wins at the side still has the other two beside her, and steps back as far as the screen's shape needs.
void GameDanceSceneManager::HoldCelebration(const CameraRig& rig) const {
    SceneObject& eye = mMainCamera->Object();
    rig.Hold(eye);
    PerDancer<Vec3> feet;
    float middle = 0;
    for (int i = 0; i < kDancerCount; ++i) middle += (feet[i] = Dancer(i).Position()).x / kDancerCount;
    eye.SetPosition(eye.Position() + Vec3((middle - Dancer(mPlaces.front()).Position().x) / 2, 0, 0));
    StepBackToShow(*mMainCamera, feet);
}

void GameDanceSceneManager::PhotographWinner() {
    if (mGameScreenshotCapture) Log::Warning("mGameScreenshotCapture is not null !!");
    mGameScreenshotCapture = GameScreenshotCapture::Create(screenshotCaptureObjectPrefabName);
    if (!mGameScreenshotCapture) return;
    mGameScreenshotCapture->onScreenshotProcessFinished.Subscribe(this,
                                                                  &GameDanceSceneManager::OnScreenshotProcessFinished);
    mIsScreenshotCapturing = true;
}

void GameDanceSceneManager::OnScreenshotProcessFinished() {
    mGameScreenshotCapture = nullptr;
    mGameMainController->RequestCleanAssets();
    mIsScreenshotCapturing = false;
    EnterGameScene(GameSceneId::Map);
}

Routine GameDanceSceneManager::OfferAnotherDance() {
    co_await FadeWhite(1);
    SetLocalX(mMainCamera->Object(), 0);
    StartIdling();
    mAwardEffects->SetActive(false);
    co_await FadeWhite(0);
    Grow(IsFirstRun() ? *mFinalScoreMenuObj_01 : *mFinalScoreMenuObj, Ease::OutBounce);
    co_await Seconds(1);
}

}  // namespace lark
