// A texture's alpha, unpacked once: where paint may go. Whoever makes it shares it with a paint kit.
#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace lark {

class ZimoMakeupMask {
public:
    explicit ZimoMakeupMask(const TextureRef& texture) { SetMask(texture); }

    // Without a texture it is one open texel.
    void SetMask(const TextureRef& texture);
    int MaskWidth() const { return mWidth; }
    int MaskHeight() const { return mHeight; }
    const std::vector<uint8_t>& MaskAlphas() const { return mAlphas; }

private:
    int mWidth = 0, mHeight = 0;
    std::vector<uint8_t> mAlphas;
};

}  // namespace lark
