/*
 * Works out screen rectangles that a notice should avoid, and chooses a place for it among given
 * points. Enabled touch areas count if they are small enough and a press can reach them; marked
 * objects count whenever they are in sight, whatever their size. The list that AreasToKeepClear
 * returns has the form that LeastCoveringPlace takes, with both in pixels.
 */
#include "engine/ui/KeepClear.h"

#include <limits>

#include "engine/system/Application.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/draw/Stacking.h"

namespace lark {
namespace {

// A touch area that takes more of the screen than this is a veil or a backdrop, which a notice may cover.
constexpr float kLargestShare = .5f;

// Without the test, a rectangle with two negative sides would count as a positive area.
float Area(const Rect& rect) { return IsEmpty(rect) ? 0 : rect.width * rect.height; }

}  // namespace

std::optional<Rect> KeepClear::ScreenRect() const {
    const Handle<Camera> camera = TouchCameraOf(Object());
    const Handle<Widget> widget = Object().Get<Widget>();
    // A rectangle of its own makes the widget unnecessary, but a panel that hides the object still
    // hides the mark.
    if (!camera || (!rect && !widget) || PanelEffectOn(Object(), *camera).IsInvisible()) return {};
    return ScreenRectOf(Object(), rect ? *rect : widget->LocalRect());
}

std::optional<Rect> ScreenRectOf(const SceneObject& object, const Rect& local) {
    const Handle<Camera> camera = TouchCameraOf(object);
    const auto corners = camera ? ViewportCorners(object, local, *camera) : std::nullopt;
    if (!corners) return {};
    // The corners are fractions of the viewport and become pixels here: on a camera 1000 pixels
    // wide, .25 to .75 becomes 250 to 750.
    return PartOf({0, 0, float(camera->PixelWidth()), float(camera->PixelHeight())}, BoundsOf(*corners));
}

std::vector<Rect> AreasToKeepClear() {
    const Vec2 screen = Shared<Application>().ScreenSize();
    const float largest = screen.x * screen.y * kLargestShare;
    std::vector<Rect> areas;
    const Pointer& pointer = Shared<Pointer>();
    for (const auto& area : pointer.EnabledAreas()) {
        // The game's buttons count also while a sheet of the device lies over them, or is fading away.
        const bool onDevice = area->Object().Layer() == kDeviceLayer;
        const LayerMask layers = onDevice ? kAllLayers : ~MaskOf(kDeviceLayer);
        const std::optional<Rect> rect = area->ScreenRect();
        // The size is compared first, which spares large areas the hit tests of ReachingPoint.
        if (rect && Area(*rect) <= largest && pointer.ReachingPoint(*area, layers)) areas.push_back(*rect);
    }
    for (const auto& marked : FindComponents<KeepClear>()) {
        if (!marked->IsRunning()) continue;
        if (const std::optional<Rect> rect = marked->ScreenRect()) areas.push_back(*rect);
    }
    return areas;
}

Rect LeastCoveringPlace(Vec2 size, std::span<const Vec2> centres, std::span<const Rect> clear) {
    Rect best{};
    // Infinity lets the first centre always win over the empty start. Without any centres, the
    // answer is an empty rectangle.
    float bestCovered = std::numeric_limits<float>::infinity();
    for (const Vec2& centre : centres) {
        const Rect place{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
        float covered = 0;
        // Where two areas overlap, the shared part counts twice.
        for (const Rect& area : clear) covered += Area(Intersection(place, area));
        if (covered < bestCovered) best = place, bestCovered = covered;
        if (covered == 0) break;
    }
    return best;
}

}  // namespace lark
