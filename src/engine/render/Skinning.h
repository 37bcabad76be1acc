// Moving vertices by their bones on the processor.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace lark {

// The vertices moved by the pose, which has a matrix for each bone, and bound to no bone any more.
std::vector<Vertex> Skin(std::span<const Vertex> vertices, std::span<const Mat4> pose);

}  // namespace lark
