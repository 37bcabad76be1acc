// A rectangle of whole pixels, from `min` up to but not including `end`.
#pragma once

#include "engine/math/Math.h"

namespace lark {

struct PixelBlock {
    glm::ivec2 min{0}, end{0};

    glm::ivec2 Size() const { return glm::max(end - min, 0); }
    int Area() const { return Size().x * Size().y; }
    PixelBlock Within(const PixelBlock& other) const { return {glm::max(min, other.min), glm::min(end, other.end)}; }
    PixelBlock Joined(const PixelBlock& other) const {
        if (Area() == 0 || other.Area() == 0) return Area() == 0 ? other : *this;
        return {glm::min(min, other.min), glm::max(end, other.end)};
    }
};

}  // namespace lark
