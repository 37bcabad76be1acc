// Orders, fades and clips the widgets and touch areas below it, down to the next panel. Alpha and clipping nest.
#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace lark {

class Panel : public Component {
public:
    int depth = 0;
    float alpha = 1;
    int queue = kTransparentQueue;  // kBackgroundQueue for a backdrop behind 3D figures

    // In local space. A scroll view moves the panel's object one way and the offset the other.
    std::optional<Rect> clip;
    Vec2 clipOffset{0};

    // The clip where it lies now, moved by the offset.
    std::optional<Rect> Window() const;

    // "alpha"
    PropertySetter FindProperty(std::string_view name) override;
};

}  // namespace lark
