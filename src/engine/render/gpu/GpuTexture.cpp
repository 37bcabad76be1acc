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
    : mSource(&texture), mName(GpuKind::Texture, bin), mSize(texture.Width(), texture.Height()), mChangedEnd(mSize) {
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const int levels = texture.mipmaps ? 1 + std::ilogb(std::max({mSize.x, mSize.y, 1})) : 1;
    glBindTexture(GL_TEXTURE_2D, mName);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, mSize.x, mSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GpuTexture::Invalidate(glm::ivec2 min, glm::ivec2 end) {
    min = glm::max(min, 0);
    end = glm::min(end, mSize);
    if (min.x >= end.x || min.y >= end.y) return;
    mChangedMin = mChangedMin == mChangedEnd ? min : glm::min(mChangedMin, min);
    mChangedEnd = glm::max(mChangedEnd, end);
}

void GpuTexture::UploadChanges() {
    const glm::ivec2 size = mChangedEnd - mChangedMin;
    if (size.x <= 0 || size.y <= 0) return;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, mSize.x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, mChangedMin.x, mChangedMin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &mSource->Pixels().At(mChangedMin.x, mChangedMin.y));
    if (mSource->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    mChangedMin = mChangedEnd = glm::ivec2(0);
}

}  // namespace lark
