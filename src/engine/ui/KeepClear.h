// What a notice drawn over the game leaves uncovered: the buttons that a press would reach, also through a sheet of the
// device that is fading away, and whatever the game marks with KeepClear, such as a title painted into a picture.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace lark {

class KeepClear : public Component {
public:
    // In local units; none: the rectangle of the widget on this object.
    std::optional<Rect> rect;

    // In pixels from the bottom left; none while it is out of sight.
    std::optional<Rect> ScreenRect() const;
};

// The bounds of a local rectangle of the object, in pixels from the bottom left, as the camera that takes its touches
// sees it; none when it lies behind the camera.
std::optional<Rect> ScreenRectOf(const SceneObject& object, const Rect& local);

// In pixels from the bottom left. Areas that take most of the screen, such as veils and backdrops, are left out.
std::vector<Rect> AreasToKeepClear();

// The rectangle of that size in pixels, centred on one of the points, that covers the least of `clear`. Of those that
// cover equally little, the first wins.
Rect LeastCoveringPlace(Vec2 size, std::span<const Vec2> centres, std::span<const Rect> clear);

}  // namespace lark
