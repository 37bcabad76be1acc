// The picture formats behind DecodeImage. Everything here throws BadData.
#pragma once

#include "engine/assets/Image.h"

namespace lark {

// The pixels for a picture of the size that a file claims, unless that is absurd.
Image AllocateImage(uint32_t width, uint32_t height);

bool LooksLikeImage(std::string_view bytes);
Image DecodePng(std::string_view bytes);
// Into pixels that are already of the picture's size.
void DecodePngInto(std::string_view bytes, Image& image);
Image DecodeJpeg(std::string_view bytes);

}  // namespace lark
