/*
 * Sets up the town, opens its doors and decides when the child may touch anything. InitUI finds
 * the buttons and the town object, PlayStart begins either the first-run popups or normal play,
 * and a click on a door goes through ProcessButtonClick into TransitionEnterScene, which zooms in
 * and leaves. Touches need both mPlayStatus at Play and mPopupFinished. The back key, once the
 * base class has passed on it, needs only Play, since it also has to answer the popups.
 */
#include "core/hub/GameMapSceneManager.h"

#include "beauty/face/GameUISelectFaceButton.h"
#include "core/GameMainController.h"
#include "core/hub/GameRetaus.h"
#include "core/hub/HubScenes.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "platform/GamePluginManager.h"

namespace lark {

namespace {

constexpr struct {
    GameButtonId button;
    GameSceneId scene;
    float zoom;
} kDoors[] = {
    {GameButtonId::Map_Role, GameSceneId::Role, 3.5f},  {GameButtonId::Map_SPA, GameSceneId::Spa, 3},
    {GameButtonId::Map_Makeup, GameSceneId::MakeUp, 3}, {GameButtonId::Map_Dressup, GameSceneId::Dress, 3},
    {GameButtonId::Map_Photo, GameSceneId::Photo, 3},   {GameButtonId::Map_Prince, GameSceneId::SelectPlace, 2.5f},
};

}  // namespace

void GameMapSceneManager::SetMainController(Handle<IZimoSceneManagerController> controller) {
    GameSceneManagerBase::SetMainController(controller);
    // Without a controller the character handles are not filled, and InitHeroine uses them
    // unchecked, so this has to succeed before InitUI.
    if (!mGameMainController) return;
    mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans();
    mCharacterTrans = mGameMainController->SceneCharacterTrans();
}

// Resuming sets the scale to 1, whatever it was before the pause.
void GameMapSceneManager::OnApplicationPause(bool paused) { Time::SetScale(paused ? 0 : 1); }

void GameMapSceneManager::Init() {
    GameSceneManagerBase::Init();
    mDressController = ZimoDressController::SharedController();
    mData = &GameData::SharedData();
}

void GameMapSceneManager::InitSceneElementTypes() {
    GameSceneManagerBase::InitSceneElementTypes();
    mOwnedSceneElementTypes |= SceneElementType::UI;
}

void GameMapSceneManager::InitUI() {
    GameSceneManagerBase::InitUI();
    ShowHubPicture(backgroundResourceName);
    // ShowParentsButtons and the last line use handles that InitButton fills, so the buttons come
    // first.
    for (const auto& button : mUiRootTrans->GetAllInChildren<GameUISpriteIDButton>()) InitButton(button);
    ShowParentsButtons(false);

    mSceneTransPlayer = mUiRootTrans->GetInChildren<ZimoUITransitionPlayer>();
    // Subscribed before Appear, so the event cannot be missed.
    mSceneTransPlayer->onUIAppeared.Subscribe(this, &GameMapSceneManager::OnSceneTransitionAppeared);
    mSceneTransPlayer->Appear();
    // The gestures and the zoom of TransitionEnterScene move this same object.
    mFingerGestureTrans = mSceneTransPlayer->Object();
    InitFingerGesture();

    InitHeroine();
    if (!mSelectFaceTrans) mSelectFaceTrans = FindWithTag("SelectFace");
    Start(mSelectFaceButton->UpdateCharacterInfo());
}

void GameMapSceneManager::InitButton(const Handle<GameUISpriteIDButton>& button) {
    switch (button->ButtonId()) {
        case GameButtonId::Main_ForParents: mForParentsButton = button; break;
        case GameButtonId::Main_TermsOfUse: mTermsOfUseButton = button; break;
        case GameButtonId::Role_Plastic:
            mSelectFaceButton = button.As<GameUISelectFaceButton>();
            mSelectFaceButton->onSelectFacePopupFinished.Subscribe(this,
                                                                   &GameMapSceneManager::OnSelectFacePopupFinished);
            break;
        default: break;
    }
    WireButton(*button);
}

void GameMapSceneManager::InitHeroine() {
    mContentRootTrans->SetLocalPosition(contentPosition).SetLocalScale(Vec3(contentScale));
    mCharacterRootTrans->SetActive(true);
    mCharacterTrans->SetActive(true);
    mDressController->UpdateStyleItems(false, false, true);
    // The scene before has stopped her, or left her with clips for a close-up.
    mDressController->StopCharacterIdleAnimation(false);
    mDressController->UpdateCharacterIdleAnimations();
}

void GameMapSceneManager::CleanUI() {
    UnwireButtons(mUiRootTrans);
    if (mCharacterRootTrans) mCharacterRootTrans->SetActive(false);
    if (mCharacterTrans) mCharacterTrans->SetActive(false);
    GameSceneManagerBase::CleanUI();
}

void GameMapSceneManager::ShowParentsButtons(bool show) {
    mForParentsButton->Object().SetActive(show);
    mTermsOfUseButton->Object().SetActive(show);
}

// Without the early return, a door already opening would bring the parents' buttons back, and Play
// would let touches in during the zoom.
void GameMapSceneManager::OnSceneTransitionAppeared(ZimoUITransitionPlayer&) {
    // A quick child may be on her way already.
    if (mSceneStatus > SceneStatus::ScenePlay || mPlayStatus == PlayStatus::Animationing) return;
    ShowParentsButtons(true);
    mPlayStatus = PlayStatus::Play;
}

void GameMapSceneManager::PlayStart() {
    GameSceneManagerBase::PlayStart();
    mPlayStatus = PlayStatus::Play;
    PlaySceneMusic(GameBgMusicType::MapAndHome);
    mGameMainController->ShowOrHideAppShelf(true);
    // 0 marks a first run. mPopupFinished is not set on this path, so the town ignores touches
    // until AnswerTutorial sets it.
    if (mData->isFristOpenGame == 0) {
        Start(FirstPopupSelectFace());
        return;
    }
    mPopupFinished = true;
    Log::Warning("mData.CanShowRetausPopup :{}", mData->mCanShowRetausPopup ? "True" : "False");
    // Cleared as it is read, so the prompt opens once for each time the flag is raised.
    if (std::exchange(mData->mCanShowRetausPopup, false)) showRetaus();
}

void GameMapSceneManager::PlayEnd() {
    mPlayStatus = PlayStatus::None;
    GameSceneManagerBase::PlayEnd();
}

bool GameMapSceneManager::ProcessButtonClick(IGameUIButtonIdentifier& button) {
    const GameButtonId id = button.ButtonId();
    for (const auto& door : kDoors) {
        if (door.button != id) continue;
        // The button comes as an interface, so its object is reached by a cast across to
        // Component. If that fails, the zoom has no button to aim at and goes to the origin.
        const auto* widget = dynamic_cast<Component*>(&button);
        Start(TransitionEnterScene(door.scene, widget ? &widget->Object() : nullptr, Vec3(door.zoom)));
        return true;
    }
    if (id != GameButtonId::Main_ForParents && id != GameButtonId::Main_TermsOfUse) {
        return GameSceneManagerBase::ProcessButtonClick(button);
    }
    const auto page =
        id == GameButtonId::Main_ForParents ? &GamePluginManager::ShowForParents : &GamePluginManager::ShowTermsOfUse;
    Start(VerifyParentalGateAndProcessAction(std::bind_front(page, &GamePluginManager::ShareManager())));
    return true;
}

// Where the map allows no gestures, there is no zoom and the scene changes at once.
Routine GameMapSceneManager::TransitionEnterScene(GameSceneId sceneId, Handle<SceneObject> button, Vec3 targetScale) {
    mGameMainController->ShowOrHideAppShelf(false);
    mSelectFaceButton->Object().SetActive(false);
    ShowParentsButtons(false);

    if (GamePluginManager::ShareManager().MapSceneAllowGesture()) {
        constexpr float kSeconds = 4;
        mPlayStatus = PlayStatus::Animationing;
        // A child at p is drawn at scale * p + position, so this brings the button to the origin:
        // zoom 3 and a button at (100, -50) give (-300, 150).
        const Vec3 targetPosition = button ? -targetScale * button->LocalPosition() : Vec3(0);
        SceneObject& town = mSceneTransPlayer->Object();
        // Each step starts from the current value, so the pace builds up: from 1 towards 3 in
        // frames of .1 s, the scale goes to 1.05, then to about 1.15. At 60 frames a second the
        // distance test ends this after about 1.3 seconds, well short of the four.
        for (float elapsed = 0; elapsed < kSeconds && glm::distance(town.LocalScale(), targetScale) > 1e-5f;) {
            elapsed += Time::Delta();
            town.SetLocalScale(Lerp(town.LocalScale(), targetScale, elapsed / kSeconds));
            town.SetLocalPosition(Lerp(town.LocalPosition(), targetPosition, elapsed / kSeconds));
            co_await EndOfFrame();
        }
    }
    EnterGameScene(sceneId);
}

Routine GameMapSceneManager::VerifyParentalGateAndProcessAction(std::function<void()> action) {
    if (!action) co_return;
    // Holds off touches and the back key while the gate is open. Play returns whether or not the
    // grown-up passed.
    mPlayStatus = PlayStatus::VerifyParentalGate;
    co_await BehindParentalGate(action);
    mPlayStatus = PlayStatus::Play;
}

bool GameMapSceneManager::ProcessBackEvent() {
    if (GameSceneManagerBase::ProcessBackEvent()) return true;
    if (mPlayStatus != PlayStatus::Play) return false;

    // One press answers one thing: the rating prompt, the face popup, the tutorial, and only then
    // does it leave for Main. Between two first-run popups none of these applies, and the key is
    // swallowed.
    if (mRetausIsProcessing) {
        mGameRetaus->ProcessBackEvent();
    } else if (mSelectFaceButton->ProcessBackEvent()) {
        return true;
    } else if (mTutorialObj) {
        // Back on Tutorial_1 goes to the dance, as its close button does; on Tutorial_2 it closes
        // the popup.
        const bool first = mTutorialObj->Get<GameUITutorialPopupData>()->TutorialType() == GameTutorialType::Tutorial_1;
        AnswerTutorial(first ? GameButtonId::Tutorial_GoDance : GameButtonId::Tutorial_Colse);
    } else if (mPopupFinished) {
        EnterGameScene(GameSceneId::Main);
    }
    return true;
}

}  // namespace lark
