/*
 * Runs the popups that can open over the town: the face popup and two tutorials of a first run,
 * and the rating prompt. FirstPopupSelectFace chooses where a first run begins, the end of the
 * face popup leads to Tutorial_1, and AnswerTutorial closes either tutorial and decides what
 * follows. The progress is kept in the shared GameData, so a later visit can go on from it.
 */
#include "core/hub/GameMapSceneManager.h"

#include "beauty/face/GameUISelectFaceButton.h"
#include "core/GameMainController.h"
#include "core/hub/GameRetaus.h"
#include "engine/assets/Resources.h"
#include "engine/tween/Tween.h"

namespace lark {

Routine GameMapSceneManager::FirstPopupSelectFace() {
    co_await Until([this] { return mGameMainController->SceneSwitchTransitionFinished(); });
    co_await Seconds(.5f);
    if (mData->mFristTutorialShowed) {
        ShowTutorial(GameTutorialType::Tutorial_2);
    } else {
        mSelectFaceButton->ShowSelectFacePopup();
    }
}

void GameMapSceneManager::OnSelectFacePopupFinished() {
    if (mData->isFristOpenGame == 0) ShowTutorial(GameTutorialType::Tutorial_1);
}

void GameMapSceneManager::ShowTutorial(GameTutorialType type) {
    // Set on showing, not on answering: the next visit in the same first run goes straight to
    // Tutorial_2.
    if (type == GameTutorialType::Tutorial_1) mData->mFristTutorialShowed = true;
    // The face button works at any time, so its popup can close over a tutorial that is already open.
    if (mTutorialObj) mTutorialObj->Destroy();

    SceneObject& popup = ZimoGlobalDefs::AddChild(mSelectFaceTrans, PopupTutorial).SetLocalScale(Vec3(0));
    mTutorialObj = popup;
    ZimoGlobalDefs::EnableClickSounds(popup, ZimoGlobalDefs::Settings_MusicIsOn());
    ZimoGlobalDefs::PlaySound("sfx_popup_open");
    const TweenOptions grow{.seconds = 1, .ease = Ease::OutBack, .local = true};
    Tween::ScaleTo(popup, Vec3(1), grow);
    // Cancels the parent's offset: under an unscaled parent at x = 300 the popup slides to -300,
    // which is 0 in the space above.
    Tween::MoveTo(popup, {-mSelectFaceTrans->LocalPosition().x, 0, 0}, grow);

    // The popup reads its type once, on its first frame, so it has to be set here.
    popup.Get<GameUITutorialPopupData>()->SetTutorialType(type);
    for (const auto& button : popup.GetAllInChildren<GameUISpriteIDButton>()) {
        button->onWidgetClicked.Subscribe(this, &GameMapSceneManager::OnTutorialButtonClicked);
        button->onWidgetPressed.Subscribe(this, &GameMapSceneManager::OnTutorialButtonPressed);
    }
    mGameMainController->ShowScreenMask(true);
}

void GameMapSceneManager::HideTutorial() {
    if (mTutorialObj) mTutorialObj->Destroy();
    mTutorialObj = nullptr;
    mGameMainController->ShowScreenMask(false);
}

void GameMapSceneManager::OnTutorialButtonClicked(SpriteButtonWidget& button) { AnswerTutorial(ButtonIdOf(button)); }

void GameMapSceneManager::AnswerTutorial(GameButtonId answer) {
    using enum GameButtonId;
    if (answer != Tutorial_GoDance && answer != Tutorial_GoFace && answer != Tutorial_Colse) return;
    HideTutorial();
    // Going to the dance leaves the first run open, so that the next visit can show Tutorial_2.
    if (answer != Tutorial_GoDance) mData->FinishFirstRun();
    if (answer == Tutorial_Colse) {
        // This answer alone stays in the town, so here the touches are let in.
        mPopupFinished = true;
        return;
    }
    mGameMainController->ShowOrHideAppShelf(false);
    EnterGameScene(answer == Tutorial_GoDance ? GameSceneId::SelectPlace : GameSceneId::Dress);
}

void GameMapSceneManager::showRetaus() {
    const TemplateRef prefab = Load<ObjectTemplate>("common_retaus");
    if (!prefab) return;
    mGameRetaus = prefab->Instantiate().Get<GameRetaus>();
    mGameRetaus->onRetausProcessFinished.Subscribe(this, &GameMapSceneManager::OnRetausProcessFinished);
    // Sends the back key to the prompt until it reports its end. If the template does not load,
    // this stays false and the key works as before.
    mRetausIsProcessing = true;
}

}  // namespace lark
