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
    // The bytes of every texture's copy in a context, levels included, in the process. Only a drawn texture has one.
    static size_t LiveBytes();

    GpuTexture(const Texture& texture, const GpuBinRef& bin);
    ~GpuTexture();
    void Invalidate(PixelBlock block) { mChanged = mChanged.Joined(block.Within({{}, mSize})); }

private:
    void UploadChanges();
    size_t Bytes() const;

    const Texture* mSource;  // tells the texture from its copies, which start out with its pointer to this
    GpuName mName;
    glm::ivec2 mSize;
    int mLevels;
    PixelBlock mChanged;
};

}  // namespace lark
