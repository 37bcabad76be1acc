// A tool in the spa's tray: its picture follows the finger and glides back. The scene passes the touches on to it, and
// decides what the tool does.
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/SpriteWidget.h"

namespace lark {

class SpaItemPropModel;

class GameUIDragButton : public Component {
public:
    Handle<SpriteWidget> buttonAtlas;  // none: the first sprite here or below with "icon" in its object's name
    std::string iconNormalSpriteName, iconSelectedSpriteName;
    bool pixelSnap = true;

    virtual void Init();
    virtual void OnPressItem(SceneObject& object, bool isPressed);
    virtual void OnDragItemStart(SceneObject& object);
    virtual void OnDragItemUpdate(SceneObject& object, Vec2 movement);
    virtual void OnDragItemEnd(SceneObject& object);
    virtual void InitTarget();

    Handle<SpriteWidget> IconSprite();
    AtlasRef ItemUiAtlas() { return IconSprite() ? buttonAtlas->atlas : nullptr; }
    void SetItemUiAtlas(AtlasRef atlas);
    SpaItemPropModel* ItemData() const { return mButtonData; }
    void SetItemData(SpaItemPropModel& item);
    const Handle<Camera>& ObjectCamera() const { return mUICamera; }
    void SetObjectCamera(Handle<Camera> camera) { mUICamera = std::move(camera); }

    bool AllowDragItem() const { return mAllowDrag; }
    void SetAllowDragItem(bool allow) { mAllowDrag = allow; }
    bool IsDragingItem() const { return mIsDraging; }
    bool DragIsBreaked() const { return mDragIsBreaked; }
    void SetDragIsBreaked(bool breaked);

    // Puts the picture back at once. It looks pressed until the finger lifts.
    void StopDrag();
    void UpdateDragIconPosition(Vec3 localPosition);
    Routine ResetDragIconPosition();
    // Keeps a pixel off the edges of the screen and off the category bar.
    static Vec2 LimitRange(Vec2 screenPoint);

protected:
    void OnFirstFrame() override { Init(); }

private:
    void ShowSprite(const std::string& name);
    void ShowPressed(bool pressed);

    SpaItemPropModel* mButtonData = nullptr;
    Handle<Camera> mUICamera;
    Vec3 mIconOriginPosition{0};
    bool mAllowDrag = true;
    bool mIsDraging = false;
    bool mDragIsBreaked = false;
};

}  // namespace lark
