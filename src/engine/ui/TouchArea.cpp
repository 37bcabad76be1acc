/*
 * Works out where a touch area lies, how deep, and which part of it shows on the screen. A
 * rectangle or depth set on the area wins; otherwise a widget on the object decides, then the
 * panel's window, then the widgets around it.
 */
#include "engine/ui/TouchArea.h"

#include <limits>

#include "engine/ui/Panel.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/draw/Stacking.h"

namespace lark {
namespace {

std::optional<Rect> WindowOn(const SceneObject& object) {
    const Handle<Panel> panel = object.Get<Panel>();
    return panel ? panel->Window() : std::nullopt;
}

}  // namespace

TouchArea::TouchArea() { Shared<Pointer>(); }

Rect TouchArea::LocalRect() const {
    if (rect) return *rect;
    if (const Handle<Widget> widget = Object().Get<Widget>()) return widget->LocalRect();
    if (const auto window = WindowOn(Object())) return *window;
    return WidgetBounds(Object()).value_or(Rect{});
}

int TouchArea::Depth() const {
    if (depth) return *depth;
    if (const Handle<Widget> widget = Object().Get<Widget>()) return widget->depth;
    if (WindowOn(Object())) return std::numeric_limits<int>::min();
    // Widgets below come before those above; without either the depth is 0.
    Handle<Widget> nearest = Object().GetInChildren<Widget>();
    if (!nearest) nearest = Object().GetInParents<Widget>();
    return nearest ? nearest->depth : 0;
}

std::optional<Rect> TouchArea::ScreenRect() const {
    const Handle<Camera> camera = TouchCameraOf(Object());
    if (!camera) return {};
    const PanelEffect panels = PanelEffectOn(Object(), *camera);
    const auto corners = ViewportCorners(Object(), LocalRect(), *camera);
    if (!corners || panels.IsInvisible()) return {};

    const Rect viewport{0, 0, 1, 1};
    // Corners and clip are still fractions of the viewport here.
    const Rect shown = Intersection(Intersection(BoundsOf(*corners), viewport), panels.clip.value_or(viewport));
    if (IsEmpty(shown)) return {};
    // A shown part of {.25, 0, .5, 1} on 800 by 600 pixels becomes {200, 0, 400, 600}.
    return PartOf({0, 0, float(camera->PixelWidth()), float(camera->PixelHeight())}, shown);
}

}  // namespace lark
