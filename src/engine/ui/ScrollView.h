// Lets a clipped Panel on its object be dragged, with momentum and a spring back into bounds.
#pragma once

#include "engine/ui/TouchArea.h"

namespace lark {

class ScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical };

    Movement movement = Movement::Vertical;

    // Shows the start of the contents.
    void ResetPosition();
    void MoveRelative(Vec2 localDistance);
    void RestrictWithinBounds(bool instantly);
    bool IsDragging() const;
    // Of the active widgets, in local space.
    Rect ContentBounds() const;

    Event<> onDragFinished;
};

// Passes the drags of its object's touch area on to a scroll view.
class DragScroll : public Component, public TouchListener {
public:
    Handle<ScrollView> scrollView;  // none: the nearest one above
};

// Eases a clipped panel to a local position while its clip stays in place. Disabled when it has arrived.
class PanelSpring : public Component {
public:
    static PanelSpring& Begin(SceneObject& panel, Vec3 target, float strength);

    Event<> onFinished;
};

}  // namespace lark
