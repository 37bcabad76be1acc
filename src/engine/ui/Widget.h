// A rectangle of the UI in its object's xy plane, drawn by every camera that sees its layer. Widgets lie in order of
// their panel's depth, then their own, then the hierarchy.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace lark {

class QuadWriter;

class Widget : public Component {
public:
    Widget();

    Vec2 size{100};
    Vec2 pivot{.5f};  // where the object's origin lies: (0, 0) is the bottom left
    int depth = 0;
    Color color;

    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    // Takes the size of what it shows.
    virtual void MakePixelPerfect() {}

    // Writes its quads, in local space.
    virtual void Draw(QuadWriter& quads) {}

    // "alpha", "color", "size"
    PropertySetter FindProperty(std::string_view name) override;
};

// Round the enabled widgets on and below the object, in its local space.
std::optional<Rect> WidgetBounds(const SceneObject& object);

}  // namespace lark
