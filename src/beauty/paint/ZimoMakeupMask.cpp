/*
 * Unpacks a texture's alpha into bytes the mask owns, so a later edit of the texture counts only
 * after another SetMask.
 */
#include "beauty/paint/ZimoMakeupMask.h"

namespace lark {

void ZimoMakeupMask::SetMask(const TextureRef& texture) {
    const Image open(1, 1, {0, 0, 0, 255});
    const Image& image = texture && !texture->Pixels().Empty() ? texture->Pixels() : open;
    mWidth = image.width;
    mHeight = image.height;
    mAlphas.resize(image.pixels.size());
    std::ranges::transform(image.pixels, mAlphas.begin(), &Color32::a);
}

}  // namespace lark
