// Asks for a rating after a dance and remembers the answer. The map creates it; it destroys itself when it is done.
#pragma once

#include "core/widgets/GameUISpriteIDButton.h"
#include "core/widgets/ZimoUITransitionPlayer.h"
#include "engine/scene/ObjectTemplate.h"

namespace lark {

class GameMainController;

class GameRetaus : public Component {
public:
    Event<> onRetausProcessFinished;
    TemplateRef previewPopupObjectPrefab, feedbackPopupObjectPrefab;

    void ProcessBackEvent();

protected:
    void OnFirstFrame() override;

private:
    void showRetausPopup();
    void HideRetausPopup() { ClosePopup(*mPreviewPopup); }
    Routine showFeedBackPopup();
    void hideFeedBackPopup() { ClosePopup(*mFeedBackPopup); }
    Routine destroyRetaus();

    ZimoUITransitionPlayer& OpenPopup(const TemplateRef& prefab, void (GameRetaus::*onClicked)(SpriteButtonWidget&),
                                      void (GameRetaus::*onPressed)(SpriteButtonWidget&, bool));
    void ClosePopup(ZimoUITransitionPlayer& popup);
    // The popup that stands still on the screen; while one moves, no button or key does anything.
    Handle<ZimoUITransitionPlayer> ShownPopup() const;
    void Dismiss();

    void OnPreviewPopupAppeared(ZimoUITransitionPlayer&) { mRetausPopupIsShowing = true; }
    void OnPreviewPopupDisappeared(ZimoUITransitionPlayer&);
    void OnFeedBackPopupAppeared(ZimoUITransitionPlayer&) { mFeedBackPopupIsShowing = true; }
    void OnFeedBackPopupDisappeared(ZimoUITransitionPlayer&);
    void OnPreviewPopupButtonClicked(SpriteButtonWidget& button);
    void OnPreviewPopupSwitchButtonClicked(SwitchButtonWidget& button);
    void OnFeedBackPopupButtonClicked(SpriteButtonWidget& button);
    void OnPreviewPopupButtonPressed(SpriteButtonWidget& button, bool isDown) { Press(button, isDown); }
    void OnPreviewPopupSwitchButtonPressed(SwitchButtonWidget& button, bool isDown) { Press(button, isDown); }
    void OnFeedBackPopupButtonPressed(SpriteButtonWidget& button, bool isDown) { Press(button, isDown); }
    void Press(auto& button, bool isDown) {
        if (ShownPopup()) button.SetPressed(isDown);
    }

    Handle<GameMainController> mMainController;
    Handle<ZimoUITransitionPlayer> mPreviewPopup, mFeedBackPopup;
    bool mRetausPopupIsShowing = false, mFeedBackPopupIsShowing = false;  // from having appeared until it is gone
    bool mIsShowPopupLater = true;
};

}  // namespace lark
