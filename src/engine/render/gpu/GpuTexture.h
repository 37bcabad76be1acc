// A texture's copy in the GL context. The Texture owns it.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gpu/GpuName.h"
#include "engine/render/gpu/PixelBlock.h"

namespace lark {

class GpuTexture {
public:
    // Binds the texture to the active unit, after uploading whatever the context lacks of it.
    static void Bind(const Texture& texture, const GpuBinRef& bin);
    // Whether the context has it, if not with its latest changes.
    static bool IsMade(const Texture& texture);

    GpuTexture(const Texture& texture, const GpuBinRef& bin);
    void Invalidate(PixelBlock block) { mChanged = mChanged.Joined(block.Within({{}, mSize})); }

private:
    void UploadChanges();

    const Texture* mSource;  // tells the texture from its copies, which start out with its pointer to this
    GpuName mName;
    glm::ivec2 mSize;
    int mLevels;
    PixelBlock mChanged;
};

}  // namespace lark
