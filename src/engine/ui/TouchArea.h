// A rectangle of the UI that takes touches. A press goes to the front-most enabled one and stays with it until the
// release, also when it is switched off meanwhile.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace lark {

// Every enabled component of the touched object that implements this hears the touch. Pointer::Current tells more.
class TouchListener {
public:
    virtual ~TouchListener() = default;
    virtual void OnPress(bool isDown) {}
    // After the release, when that is over the area and the touch has not scrolled anything.
    virtual void OnClick() {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vec2 deltaPixels) {}
    virtual void OnDragEnd() {}
};

class TouchArea : public Component {
public:
    TouchArea();

    // None: the rectangle and the depth of the widget on this object, or else of the widgets below it. Beside a clipped
    // panel, its window, behind everything in it.
    std::optional<Rect> rect;
    std::optional<int> depth;

    Rect LocalRect() const;
    int Depth() const;

    // The part that shows, in pixels from the bottom left; none when it is clipped away or off the screen.
    std::optional<Rect> ScreenRect() const;

    Event<bool> onPress;
    Event<> onClick;
    Event<> onDragStart;
    Event<Vec2> onDrag;
    Event<> onDragEnd;
};

}  // namespace lark
