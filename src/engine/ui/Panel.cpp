/*
 * Moves the clip by its offset, and hands out a setter for alpha that must not outlive the panel.
 */
#include "engine/ui/Panel.h"

namespace lark {

std::optional<Rect> Panel::Window() const {
    if (!clip) return {};
    return Rect{clip->x + clipOffset.x, clip->y + clipOffset.y, clip->width, clip->height};
}

PropertySetter Panel::FindProperty(std::string_view name) {
    if (name == "alpha") return [this](Vec4 value) { alpha = value.x; };
    return {};
}

}  // namespace lark
