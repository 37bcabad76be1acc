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
    // Under an opaque cover nothing of it shows: only its kinds of draws that are new to the driver are made, on a
    // pixel.
    bool hidden = false;
};

}  // namespace lark
