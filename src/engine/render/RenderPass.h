// One camera's share of a frame, or the overlay's, ready to be painted. Graphics owns it.
#pragma once

#include <optional>

#include "engine/render/DrawList.h"

namespace lark {

struct RenderPass {
    Mat4 worldToView{1};
    Mat4 projection{1};
    std::optional<Color> clearColor;
    DrawList list;
};

}  // namespace lark
