/*
 * Gives widgets their settable properties and measures the rectangle around a tree of them.
 * WidgetBounds starts Enclose at the top object, and the recursion carries the growing bounds and
 * the combined transform down through the children.
 */
#include "engine/ui/Widget.h"

#include "engine/math/Rects.h"
#include "engine/ui/draw/WidgetPainter.h"

namespace lark {
namespace {

// Goes by local transforms alone, so it is right while the whole is scaled to nothing too.
void Enclose(const SceneObject& object, const Mat4& toTop, std::optional<Rect>& bounds) {
    // A disabled widget adds nothing, but its children are still visited.
    if (const Handle<Widget> widget = object.Get<Widget>(); widget && widget->Enabled()) {
        Corners corners = CornersOf(widget->LocalRect());
        for (Vec2& corner : corners) corner = toTop * Vec4(corner, 0, 1);
        bounds = bounds ? Union(*bounds, BoundsOf(corners)) : BoundsOf(corners);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        // An inactive child drops out with all below it; the top object is not tested.
        if (!child.ActiveSelf()) continue;
        Enclose(child, toTop * Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale()), bounds);
    }
}

}  // namespace

Widget::Widget() { Shared<WidgetPainter>(); }

PropertySetter Widget::FindProperty(std::string_view name) {
    if (name == "alpha") return [this](Vec4 value) { color.a = value.x; };
    if (name == "color") return [this](Vec4 value) { color = Color::From(value); };
    if (name == "size") return [this](Vec4 value) { size = value; };
    return {};
}

std::optional<Rect> WidgetBounds(const SceneObject& object) {
    std::optional<Rect> bounds;
    // The identity leaves out the object's own transform, which keeps the result in its local
    // space.
    Enclose(object, Mat4(1), bounds);
    return bounds;
}

}  // namespace lark
