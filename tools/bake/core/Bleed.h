// Prepares a picture with straight alpha for filtering.
#pragma once

#include "engine/assets/Image.h"

namespace lark::bake {

// Spreads the colour of visible texels into the clear ones near them, so that filtering leaves no dark fringe.
void BleedColors(Image& image);

}  // namespace lark::bake
