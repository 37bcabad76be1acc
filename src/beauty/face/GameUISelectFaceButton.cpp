/*
 * Runs the face popup from opening to choice. Show is a coroutine that lives as long as the popup
 * does: it builds it, waits for mSelectFacePopupIsShowing to drop, then destroys it and raises the
 * finished event. Hide shrinks the popup and clears that flag, so closing always passes through
 * both. A chosen face is saved first, and the character and the button's picture are then updated
 * from the saved value.
 */
#include "beauty/face/GameUISelectFaceButton.h"

#include <fmt/core.h>

#include "beauty/face/GameFaceController.h"
#include "beauty/face/SelectFaceButton.h"
#include "core/GameMainController.h"
#include "core/ZimoGlobalDefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace lark {
namespace {

constexpr float kSecondsToAdmire = .3f;

}  // namespace

void GameUISelectFaceButton::OnFirstFrame() {
    onWidgetClicked.Subscribe(this, &GameUISelectFaceButton::OnClickButton);
    mSelectFaceTrans = FindWithTag("SelectFace");
    UpdateFaceSprite();
}

Vec3 GameUISelectFaceButton::PopupOrigin() const {
    // The two objects may be drawn by different cameras, so the position goes through screen space
    // to get from one world to the other.
    const Vec3 onScreen = Camera::ForLayer(Object().Layer())->WorldToScreenPoint(Object().Position());
    return Camera::ForLayer(mSelectFaceTrans->Layer())->ScreenToWorldPoint(onScreen);
}

bool GameUISelectFaceButton::ProcessBackEvent() {
    if (mSelectFacePopupIsShowing) HideSelectFacePopup(0);
    // Hide clears the flag only after its tween, so it is still set here when a popup was open.
    return mSelectFacePopupIsShowing;
}

Routine GameUISelectFaceButton::UpdateCharacterInfo() {
    co_await EndOfFrame();
    // Read after the wait, so the face saved by the end of the frame is the one applied.
    GameData& data = GameData::SharedData();
    GameFaceController::SharedController()->SetSelectFaceMode(data.SelectFaceModes(data.SelectedFaceType()));
}

void GameUISelectFaceButton::UpdateFaceSprite() {
    const GameSelectFaceType type = GameData::SharedData().SelectedFaceType();
    const bool isKnown = type >= GameSelectFaceType::Face1 && type <= GameSelectFaceType::Face4;
    // Face 3 shows "header_003"; a type outside the four faces falls back to "header_001".
    Target()->spriteName = fmt::format("header_{:03}", isKnown ? int(type) : 1);
}

void GameUISelectFaceButton::UpdateSelectFaceState(GameSelectFaceType type) {
    if (!mPopup) return;
    for (const auto& face : mPopup->GetAllInChildren<SelectFaceButton>())
        face->SetSelected(face->gameSelectFaceType == type);
}

Routine GameUISelectFaceButton::Show() {
    // A second click while the popup is open, or still closing, ends here and builds no second
    // one.
    if (std::exchange(mSelectFacePopupIsShowing, true)) co_return;
    GameMainController::SharedController()->ShowScreenMask(true);
    mHasSelectFace = false;

    mPopup =
        ZimoGlobalDefs::AddChild(mSelectFaceTrans, PopupSelectFace).SetLocalScale(Vec3(0)).SetPosition(PopupOrigin());
    ZimoGlobalDefs::EnableClickSounds(mPopup, ZimoGlobalDefs::Settings_MusicIsOn());
    ZimoGlobalDefs::PlaySound("sfx_popup_open");
    for (const auto& button : mPopup->GetAllInChildren<GameUISpriteIDButton>()) {
        button->onWidgetClicked.Subscribe(this, &GameUISelectFaceButton::OnSpriteButtonClicked);
        button->onWidgetPressed.Subscribe(this, &GameUISelectFaceButton::OnSpriteButtonPressed);
    }
    UpdateSelectFaceState(GameData::SharedData().SelectedFaceType());
    Tween::ScaleTo(*mPopup, Vec3(1), {.seconds = mTweenTime});
    // The negated offset makes up for where the parent object stands, so the popup does not settle
    // at that object's own place.
    Tween::MoveTo(*mPopup, Vec3(-Vec2(mSelectFaceTrans->LocalPosition()), 0), {.seconds = mTweenTime, .local = true});

    co_await Seconds(mTweenTime);
    while (mSelectFacePopupIsShowing) co_await EndOfFrame();
    GameMainController::SharedController()->ShowScreenMask(false);
    // The handle is emptied along with the destruction, so UpdateSelectFaceState finds no popup
    // from here on.
    std::exchange(mPopup, {})->Destroy();
    onSelectFacePopupFinished();
}

Routine GameUISelectFaceButton::Hide(float delay) {
    // One that is overtaken by another must leave the next showing alone.
    const Handle<SceneObject> popup = mPopup;
    if (delay > 0) co_await Seconds(delay);
    if (!popup) co_return;
    Tween::ScaleTo(*popup, Vec3(0), {.seconds = mTweenTime});
    Tween::MoveTo(*popup, PopupOrigin(), {.seconds = mTweenTime});
    co_await Seconds(mTweenTime);
    if (popup) mSelectFacePopupIsShowing = false;
}

void GameUISelectFaceButton::OnSpriteButtonClicked(SpriteButtonWidget& button) {
    if (ButtonIdOf(button) == GameButtonId::Common_Close) return HideSelectFacePopup(0);
    // Only the first face clicked counts; further clicks during the delay before closing are
    // ignored until Show resets the flag.
    if (ButtonIdOf(button) != GameButtonId::SelectFace || std::exchange(mHasSelectFace, true)) return;

    const GameSelectFaceType type = button.Object().Get<SelectFaceButton>()->gameSelectFaceType;
    UpdateSelectFaceState(type);
    // Must come before the two updates below, since both read the saved type.
    GameData::SharedData().SetSelectedFaceType(type);
    Start(UpdateCharacterInfo());
    UpdateFaceSprite();
    // Back to the middle, where a slider changes nothing. When a different preset is put on,
    // changeFace later overwrites all rows but the hair's.
    GameData::SharedData().mUisliderValue.fill(.5f);
    HideSelectFacePopup(kSecondsToAdmire);
}

}  // namespace lark
