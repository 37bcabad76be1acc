/*
 * Runs a tray button through press, drag and return. A press shows the selected picture and turns
 * the touch area off, drag updates move the icon under the finger, and the end of the drag starts
 * a routine that glides it home and restores the normal look. mIsDraging ties presses and drags
 * together: while it is set, a release leaves the restoring to that routine.
 */
#include "beauty/spa/widgets/GameUIDragButton.h"

#include "beauty/spa/props/SpaItemPropModel.h"
#include "core/ZimoGlobalDefs.h"
#include "engine/system/Application.h"
#include "engine/system/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

namespace lark {
namespace {

constexpr float kReturnSeconds = .3f;

}  // namespace

void GameUIDragButton::Init() {
    // A camera set beforehand through SetObjectCamera is kept.
    if (!mUICamera) mUICamera = Object().GetInParents<Camera>();
}

void GameUIDragButton::InitTarget() {
    for (const auto& sprite : Object().GetAllInChildren<SpriteWidget>()) {
        if (LowerCase(sprite->Name()).find("icon") == std::string::npos) continue;
        buttonAtlas = sprite;
        return;
    }
}

Handle<SpriteWidget> GameUIDragButton::IconSprite() {
    if (!buttonAtlas) InitTarget();
    return buttonAtlas;
}

void GameUIDragButton::SetItemUiAtlas(AtlasRef atlas) {
    if (IconSprite()) buttonAtlas->atlas = std::move(atlas);
}

void GameUIDragButton::SetItemData(SpaItemPropModel& item) {
    // Kept as a pointer, so the item must outlive its use here.
    mButtonData = &item;
    iconNormalSpriteName = item.textureUI;
    iconSelectedSpriteName = item.textureProp;
    mIconOriginPosition = item.texturePos;
    ShowSprite(iconNormalSpriteName);
}

void GameUIDragButton::ShowSprite(const std::string& name) {
    if (!IconSprite()) return;
    buttonAtlas->spriteName = name;
    if (pixelSnap) buttonAtlas->MakePixelPerfect();
}

void GameUIDragButton::ShowPressed(bool pressed) {
    ShowSprite(pressed ? iconSelectedSpriteName : iconNormalSpriteName);
    if (const auto area = Object().Get<TouchArea>()) area->SetEnabled(!pressed);
}

void GameUIDragButton::OnPressItem(SceneObject& object, bool isPressed) {
    if (isPressed || !mIsDraging) ShowPressed(isPressed);
}

void GameUIDragButton::OnDragItemStart(SceneObject& object) {
    if (!mAllowDrag) return;
    mIsDraging = true;
    mDragIsBreaked = false;
}

void GameUIDragButton::OnDragItemUpdate(SceneObject& object, Vec2 movement) {
    if (!mAllowDrag || !mIsDraging || !mUICamera || !IconSprite()) return;
    SceneObject& icon = buttonAtlas->Object();
    // The position comes from the pointer itself and not from adding up the movement, so no error
    // builds up during a long drag.
    const Vec2 finger = LimitRange(Shared<Pointer>().Current().position);
    icon.SetPosition(ZimoGlobalDefs::GetWorldPos(*mUICamera, finger, icon.Position().z));
}

void GameUIDragButton::OnDragItemEnd(SceneObject& object) {
    if (mAllowDrag) Start(ResetDragIconPosition());
}

Routine GameUIDragButton::ResetDragIconPosition() {
    // The release is yet to come, and must still find it dragging.
    co_await EndOfFrame();
    mIsDraging = mDragIsBreaked = false;
    if (IconSprite())
        Tween::MoveTo(buttonAtlas->Object(), mIconOriginPosition, {.seconds = kReturnSeconds, .local = true});
    // Waits as long as the tween runs, so touches come back on once the icon is home.
    co_await Seconds(kReturnSeconds);
    ShowPressed(false);
}

void GameUIDragButton::SetDragIsBreaked(bool breaked) {
    mDragIsBreaked = breaked;
    if (breaked) StopDrag();
}

void GameUIDragButton::StopDrag() {
    if (!mAllowDrag) return;
    // With this cleared, the coming release restores the normal picture through OnPressItem.
    mIsDraging = false;
    UpdateDragIconPosition(mIconOriginPosition);
}

void GameUIDragButton::UpdateDragIconPosition(Vec3 localPosition) {
    if (IconSprite()) buttonAtlas->Object().SetLocalPosition(localPosition);
}

Vec2 GameUIDragButton::LimitRange(Vec2 screenPoint) {
    const Vec2 screen = Shared<Application>().ScreenSize();
    // A screen of 1000 by 2000 keeps the point within 100 to 800 in x and 100 to 1900 in y.
    return glm::clamp(screenPoint, screen * Vec2(.1f, .05f), screen * Vec2(.8f, .95f));
}

}  // namespace lark
