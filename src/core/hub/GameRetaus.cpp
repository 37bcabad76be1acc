/*
 * Runs the rating prompt as a chain of popups and events. OnFirstFrame decides whether to ask at
 * all; a click or the back key makes the shown popup disappear, and the event of its having gone
 * then closes it and clears its flag. showFeedBackPopup and destroyRetaus wait on these flags, so
 * neither goes ahead while an earlier popup is still leaving.
 */
#include "core/hub/GameRetaus.h"

#include "core/GameMainController.h"
#include "core/ZimoGlobalDefs.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "platform/GamePluginManager.h"
#include "platform/ZimoPlatformSpecialSettings.h"

namespace lark {

namespace {

constexpr const char* kNeverAgainKey = "isShowPopupLater";  // despite its name, 1 means "do not ask again"
constexpr float kFadeSeconds = .3f;

}  // namespace

void GameRetaus::OnFirstFrame() {
    mMainController = GameMainController::SharedController();
    mIsShowPopupLater = Shared<Preferences>().GetInt(kNeverAgainKey) == 0;
    Log::Warning("mIsShowPopupLater :{}", mIsShowPopupLater ? "True" : "False");
    // Overrides a stored refusal once; the exchange clears the flag, so the next prompt goes by
    // the stored answer again.
    if (std::exchange(GameData::SharedData().mIsFirstCheckNewVersion, false)) mIsShowPopupLater = true;

    if (mIsShowPopupLater) {
        showRetausPopup();
    } else {
        // With no popup the prompt still has to end this way, or the map would go on sending it
        // the back key.
        Start(destroyRetaus());
    }
}

void GameRetaus::showRetausPopup() {
    mPreviewPopup = OpenPopup(previewPopupObjectPrefab, &GameRetaus::OnPreviewPopupButtonClicked,
                              &GameRetaus::OnPreviewPopupButtonPressed);
    mPreviewPopup->onUIAppeared.Subscribe(this, &GameRetaus::OnPreviewPopupAppeared);
    mPreviewPopup->onUIDisappeared.Subscribe(this, &GameRetaus::OnPreviewPopupDisappeared);
    for (const auto& button : mPreviewPopup->Object().GetAllInChildren<GameUISwitchSpriteIDButton>()) {
        button->onWidgetClicked.Subscribe(this, &GameRetaus::OnPreviewPopupSwitchButtonClicked);
        button->onWidgetPressed.Subscribe(this, &GameRetaus::OnPreviewPopupSwitchButtonPressed);
    }
    mPreviewPopup->Appear();
}

Routine GameRetaus::showFeedBackPopup() {
    // Both popups share the screen mask, so closing the preview after this one had opened would
    // lift the mask from under it.
    co_await Until([this] { return !mRetausPopupIsShowing; });
    mFeedBackPopup = OpenPopup(feedbackPopupObjectPrefab, &GameRetaus::OnFeedBackPopupButtonClicked,
                               &GameRetaus::OnFeedBackPopupButtonPressed);
    mFeedBackPopup->onUIAppeared.Subscribe(this, &GameRetaus::OnFeedBackPopupAppeared);
    mFeedBackPopup->onUIDisappeared.Subscribe(this, &GameRetaus::OnFeedBackPopupDisappeared);
    mFeedBackPopup->Appear();
}

Routine GameRetaus::destroyRetaus() {
    co_await Until([this] { return !mRetausPopupIsShowing && !mFeedBackPopupIsShowing; });
    // Raised before the object goes, since the event is part of it.
    onRetausProcessFinished();
    Object().Destroy();
}

// The popup is returned before it appears, so that the caller can subscribe to its events and then
// call Appear. ClosePopup undoes the mask and the fade.
ZimoUITransitionPlayer& GameRetaus::OpenPopup(const TemplateRef& prefab,
                                              void (GameRetaus::*onClicked)(SpriteButtonWidget&),
                                              void (GameRetaus::*onPressed)(SpriteButtonWidget&, bool)) {
    SceneObject& popup = ZimoGlobalDefs::AddChild(mMainController->ScreenRootTrans(), prefab);
    for (const auto& button : popup.GetAllInChildren<GameUISpriteIDButton>()) {
        button->onWidgetClicked.Subscribe(this, onClicked);
        button->onWidgetPressed.Subscribe(this, onPressed);
    }
    ZimoGlobalDefs::EnableClickSounds(popup, mMainController->MusicIsOn());
    mMainController->MainScreenMask()->SetColliderEnabled(true);
    mMainController->ScreenFadeMask(Color::Black.WithAlpha(.75f), kFadeSeconds);
    return *popup.Get<ZimoUITransitionPlayer>();
}

void GameRetaus::ClosePopup(ZimoUITransitionPlayer& popup) {
    mMainController->MainScreenMask()->SetColliderEnabled(false);
    mMainController->ScreenFadeMask(Color::Clear, kFadeSeconds);
    popup.Object().Destroy();
}

Handle<ZimoUITransitionPlayer> GameRetaus::ShownPopup() const {
    for (const auto& popup : {mPreviewPopup, mFeedBackPopup}) {
        if (popup && popup->IsShowed()) return popup;
    }
    return {};
}

void GameRetaus::Dismiss() {
    const auto popup = ShownPopup();
    if (!popup) return;
    popup->Disappear();
    // The check above keeps a second press, while the popup leaves, from starting this twice.
    Start(destroyRetaus());
}

void GameRetaus::ProcessBackEvent() { Dismiss(); }

void GameRetaus::OnPreviewPopupDisappeared(ZimoUITransitionPlayer&) {
    HideRetausPopup();
    Log::Warning("SetInt :{}", mIsShowPopupLater ? "True" : "False");
    // Stored the other way round: true, which means ask later, is 0, and false is 1.
    Shared<Preferences>().SetInt(kNeverAgainKey, mIsShowPopupLater ? 0 : 1);
    Shared<Preferences>().Save();
    // Comes last, since it lets the waiting routines go on, and one of them destroys this object.
    mRetausPopupIsShowing = false;
}

void GameRetaus::OnFeedBackPopupDisappeared(ZimoUITransitionPlayer&) {
    hideFeedBackPopup();
    mFeedBackPopupIsShowing = false;
}

void GameRetaus::OnPreviewPopupButtonClicked(SpriteButtonWidget& button) {
    if (!ShownPopup()) return;
    switch (ButtonIdOf(button)) {
        case GameButtonId::Gutaus_GoGutaus:
            mIsShowPopupLater = false;
            Dismiss();
            ZimoPlatformSpecialSettings::OpenUrl(GamePluginManager::ShareManager().appLinkUrl(), true);
            break;
        case GameButtonId::Gutaus_FeedBack:
            mIsShowPopupLater = false;
            // Not Dismiss: destroyRetaus would find both flags clear before the second popup had
            // appeared, and end everything.
            mPreviewPopup->Disappear();
            Start(showFeedBackPopup());
            break;
        case GameButtonId::Gutaus_Close: Dismiss(); break;
        default: break;
    }
}

void GameRetaus::OnPreviewPopupSwitchButtonClicked(SwitchButtonWidget& button) {
    if (!ShownPopup() || ButtonIdOf(button) != GameButtonId::Gutaus_Point) return;
    auto& askLater = dynamic_cast<ZimoUISwitchSpriteButton&>(button);
    askLater.SetIsOn(!askLater.IsOn());
    // Only noted here; it is stored when the popup has gone, and the rating and feedback buttons
    // overrule it.
    mIsShowPopupLater = askLater.IsOn();
}

void GameRetaus::OnFeedBackPopupButtonClicked(SpriteButtonWidget& button) {
    // Dismiss checks for a shown popup itself.
    if (ButtonIdOf(button) == GameButtonId::FeedBack_Close) Dismiss();
}

}  // namespace lark
