// Lets a clipped Panel on its object be dragged, with momentum and a spring back into bounds.
#pragma once

#include "engine/ui/TouchArea.h"

namespace lark {

class ScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical };

    Movement movement = Movement::Vertical;
    // Above 0, it comes to rest only that many local units apart from its start, or at its far end, so that a list of
    // rows that tall shows no half row.
    float snap = 0;

    // Shows the start of the contents.
    void ResetPosition();
    void MoveRelative(Vec2 localDistance);
    // Instantly it only moves back into bounds; otherwise it eases there, to a whole step when it snaps.
    void RestrictWithinBounds(bool instantly);
    bool IsDragging() const { return mDragging; }
    // Ends a glide or a spring back where it is.
    void StopMoving();
    // Of the active widgets, in local space.
    Rect ContentBounds() const;

    Event<> onDragFinished;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class DragScroll;

    // Of the clip's offset along the axis.
    struct Range {
        float low = 0, high = 0;
    };

    // These act on Pointer's current touch.
    void Grab();
    void Drag();
    void Release();

    int Axis() const { return movement == Movement::Horizontal ? 0 : 1; }
    Range Limits() const;
    float Offset() const;
    void SetOffset(float offset);
    void Settle(float seconds);
    float Snapped(float offset, Range limits) const;

    std::optional<int> mFinger;
    bool mDragging = false;
    bool mSettling = false;
    float mVelocity = 0;  // of the offset
    float mDraggedThisFrame = 0;
    std::optional<float> mSnapTarget;
};

// Passes the drags of its object's touch area on to a scroll view.
class DragScroll : public Component, public TouchListener {
public:
    Handle<ScrollView> scrollView;  // none: the nearest one above

    void OnPress(bool isDown) override;
    void OnDrag(Vec2 deltaPixels) override;

protected:
    void OnDisable() override;

private:
    Handle<ScrollView> mHeld;
};

// Eases a clipped panel to a local position while its clip stays in place. Disabled when it has arrived.
class PanelSpring : public Component {
public:
    static PanelSpring& Begin(SceneObject& panel, Vec3 target, float strength);

    Event<> onFinished;

protected:
    void LateUpdate() override;

private:
    Vec3 mTarget{0};
    float mStrength = 10;
};

}  // namespace lark
