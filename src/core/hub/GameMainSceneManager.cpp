/*
 * Sets up the home scene's buttons, routes their clicks, and lets mPlayStatus decide when touches
 * and the back event count. InitUI wires the buttons, PlayStart opens the scene to input and
 * brings in the start button, and PlayEnd closes it again. Pages for parents run through a
 * coroutine that changes the status while the gate is up, so touches are refused until it is back
 * to Play.
 */
#include "core/hub/GameMainSceneManager.h"

#include "core/GameMainController.h"
#include "core/hub/HubScenes.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/audio/AudioSource.h"
#include "engine/system/Application.h"
#include "engine/ui/ClickSound.h"
#include "platform/GamePluginManager.h"

namespace lark {

namespace {

// Shrinks the distance from the parent's origin along x by a twentieth: 400 becomes 380 and -400
// becomes -380.
void MoveTowardsCentre(SceneObject& button) { button.SetLocalPosition(button.LocalPosition() * Vec3(19.f / 20, 1, 1)); }

}  // namespace

void GameMainSceneManager::InitSceneElementTypes() {
    GameSceneManagerBase::InitSceneElementTypes();
    // Assigned after the base call, so this value has the last word.
    mOwnedSceneElementTypes = SceneElementType::UI;
}

void GameMainSceneManager::InitUI() {
    GameSceneManagerBase::InitUI();
    ShowHubPicture(backgroundResourceName);

    mMusicButton = mUiRootTrans->GetInChildren<GameUISwitchSpriteIDButton>();
    WireButton(*mMusicButton);
    if (GamePluginManager::ShareManager().IsParentalGateEnabled()) MoveTowardsCentre(mMusicButton->Object());
    for (const auto& button : mUiRootTrans->GetAllInChildren<GameUISpriteIDButton>()) InitButton(*button);

    ZimoDressController::SharedController()->StopCharacterIdleAnimation(true);
    mGameMainController->SceneCharacterRootTrans()->SetActive(false);
}

void GameMainSceneManager::InitButton(GameUISpriteIDButton& button) {
    switch (button.ButtonId()) {
        case GameButtonId::Main_MoreGame:
        // These two are hidden and return early, so they are never wired here.
        case GameButtonId::Main_Facebook: button.Object().SetActive(false); return;
        case GameButtonId::Common_Music:
        case GameButtonId::Main_Contest: MoveTowardsCentre(button.Object()); break;
        case GameButtonId::Main_Start:
            mStartButtonTransPlayer = button.Object().Get<ZimoUITransitionPlayer>();
            // A start button with a transition player stays hidden until PlayStart makes it
            // appear; one without is left visible from the start.
            if (mStartButtonTransPlayer) button.Object().SetActive(false);
            break;
        default: break;
    }
    WireButton(button);
}

void GameMainSceneManager::CleanUI() {
    // Reverses the order of InitUI: the buttons are released first, and the base class cleans up
    // last.
    UnwireButtons(mUiRootTrans);
    GameSceneManagerBase::CleanUI();
}

void GameMainSceneManager::PlayStart() {
    GameSceneManagerBase::PlayStart();
    mPlayStatus = PlayStatus::Play;
    PlaySceneMusic(GameBgMusicType::MapAndHome);
    mGameMainController->ShowOrHideAppShelf(true);
    if (!mStartButtonTransPlayer) return;
    mStartButtonTransPlayer->Object().SetActive(true);
    mStartButtonTransPlayer->Appear();
}

void GameMainSceneManager::PlayEnd() {
    // Cleared first, so AllowUITouch refuses touches while the rest of the scene closes.
    mPlayStatus = PlayStatus::None;
    mGameMainController->ShowOrHideAppShelf(false);
    const auto speaker = Object().Get<AudioSource>();
    if (mGameMainController->MusicIsOn() && startAudio && speaker) speaker->PlayOneShot(startAudio);
    GameSceneManagerBase::PlayEnd();
}

bool GameMainSceneManager::AllowUITouch() {
    return mPlayStatus == PlayStatus::Play && GameSceneManagerBase::AllowUITouch();
}

bool GameMainSceneManager::ProcessButtonClick(IGameUIButtonIdentifier& button) {
    auto* plugins = &GamePluginManager::ShareManager();
    // Binds a page method to the plugin manager and hands it to the gate coroutine. bind_front
    // copies the pointer, so the action stays valid after this function has returned.
    const auto gated = [&](auto page) { Start(VerifyParentalGateAndProcessAction(std::bind_front(page, plugins))); };
    switch (button.ButtonId()) {
        case GameButtonId::Main_Start: EnterGameScene(GameSceneId::Map); break;
        case GameButtonId::Main_Contest: plugins->WebViewShowContest(); break;
        case GameButtonId::Main_ForParents: gated(&GamePluginManager::ShowForParents); break;
        case GameButtonId::Main_MoreGame: gated(&GamePluginManager::WebViewShowMoreGames); break;
        case GameButtonId::Main_Facebook: gated(&GamePluginManager::WebViewShowFacebook); break;
        case GameButtonId::Main_TermsOfUse: gated(&GamePluginManager::ShowTermsOfUse); break;
        default: return GameSceneManagerBase::ProcessButtonClick(button);
    }
    return true;
}

// The base class goes first. Otherwise back quits the application, but only in Play; while the
// parental gate is up, the event is reported as unhandled.
bool GameMainSceneManager::ProcessBackEvent() {
    if (GameSceneManagerBase::ProcessBackEvent()) return true;
    if (mPlayStatus != PlayStatus::Play) return false;
    Shared<Application>().Quit();
    return true;
}

void GameMainSceneManager::SwitchSceneSound(bool enabled) {
    GameSceneManagerBase::SwitchSceneSound(enabled);
    // The button is unset until InitUI has found it, so an earlier call reaches the base class
    // alone.
    if (!mMusicButton) return;
    mMusicButton->SetIsOn(enabled);
    // Its next click does the opposite.
    if (const auto sound = mMusicButton->Object().Get<ClickSound>()) sound->SetEnabled(!enabled);
}

// Takes the action by value, so the coroutine owns it for as long as the gate is up. An empty
// action ends it before the status changes.
Routine GameMainSceneManager::VerifyParentalGateAndProcessAction(std::function<void()> action) {
    if (!action) co_return;
    mPlayStatus = PlayStatus::VerifyParentalGate;
    co_await BehindParentalGate(action);
    mPlayStatus = PlayStatus::Play;
}

}  // namespace lark
