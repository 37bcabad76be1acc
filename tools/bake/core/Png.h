// Turns finished pictures into the bytes of PNG files.
#pragma once

#include <string>

#include "engine/assets/Image.h"

namespace lark::bake {

// Spreads the colour of visible texels into the clear ones near them, so that filtering leaves no dark fringe.
void BleedColors(Image& image);

inline std::string PngBytes(const Image& image) { return EncodePng(image); }

}  // namespace lark::bake
