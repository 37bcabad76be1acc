#include "engine/render/gpu/GpuTexture.h"

namespace lark {

void GpuTexture::Bind(const Texture& texture, const GpuBinRef& bin) {
    std::shared_ptr<GpuTexture>& gpu = texture.gpu;
    if (!gpu || gpu->mName.IsStale() || gpu->mSource != &texture ||
        gpu->mSize != glm::ivec2(texture.Width(), texture.Height())) {
        gpu = std::make_shared<GpuTexture>(texture, bin);
    }
    glBindTexture(GL_TEXTURE_2D, gpu->mName);
    gpu->UploadChanges();
}

GpuTexture::GpuTexture(const Texture& texture, const GpuBinRef& bin)
    : mSource(&texture), mName(GpuKind::Texture, bin), mSize(texture.Width(), texture.Height()), mChanged{{}, mSize} {
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const int levels = texture.mipmaps ? 1 + std::ilogb(std::max({mSize.x, mSize.y, 1})) : 1;
    glBindTexture(GL_TEXTURE_2D, mName);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, mSize.x, mSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GpuTexture::UploadChanges() {
    if (mChanged.Area() == 0) return;
    const glm::ivec2 min = mChanged.min, size = mChanged.Size();
    glPixelStorei(GL_UNPACK_ROW_LENGTH, mSize.x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, min.x, min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &mSource->Pixels().At(min.x, min.y));
    if (mSource->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    mChanged = {};
}

}  // namespace lark
