// The button that shows the chosen face, and owns the popup in which the child picks another.
#pragma once

#include "core/GameIds.h"
#include "core/widgets/GameUISpriteIDButton.h"
#include "engine/scene/ObjectTemplate.h"

namespace lark {

class GameUISelectFaceButton : public GameUISpriteIDButton {
public:
    TemplateRef PopupSelectFace;  // it goes under the object tagged "SelectFace"
    Event<> onSelectFacePopupFinished;

    void ShowSelectFacePopup() { Start(Show()); }
    void HideSelectFacePopup(float delay) { Start(Hide(delay)); }
    // True when it has closed the popup.
    bool ProcessBackEvent();

    // Has the saved choice put on the heroine.
    static Routine UpdateCharacterInfo();
    void UpdateFaceSprite();
    void UpdateSelectFaceState(GameSelectFaceType type);

protected:
    void OnFirstFrame() override;

private:
    Routine Show();
    Routine Hide(float delay);
    void OnClickButton(SpriteButtonWidget&) { ShowSelectFacePopup(); }
    void OnSpriteButtonClicked(SpriteButtonWidget& button);
    void OnSpriteButtonPressed(SpriteButtonWidget& button, bool isDown) { button.SetPressed(isDown); }
    // Where the button lies, in the world of the popup's camera.
    Vec3 PopupOrigin() const;

    Handle<SceneObject> mSelectFaceTrans, mPopup;
    bool mSelectFacePopupIsShowing = false;
    float mTweenTime = .3f;  // seconds
    bool mHasSelectFace = false;
};

}  // namespace lark
