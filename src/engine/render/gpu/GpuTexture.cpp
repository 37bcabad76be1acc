/*
 * Keeps a GL copy of a texture's pixels in step with the texture, sending level 0 only where it
 * changed. Bind makes a new copy where IsMade finds none that fits, binds it, then uploads the
 * block gathered since the last upload. The upload writes to whichever texture is bound, so it has
 * to follow the bind. Constructor and destructor add and subtract the same sum in one process-wide
 * atomic count.
 */
#include "engine/render/gpu/GpuTexture.h"

#include <atomic>

namespace lark {
namespace {

std::atomic<size_t> gLiveBytes = 0;

}  // namespace

size_t GpuTexture::LiveBytes() { return gLiveBytes; }

bool GpuTexture::IsMade(const Texture& texture) {
    const std::shared_ptr<GpuTexture>& gpu = texture.gpu;
    // A copied Texture shares this pointer until it gets its own; the size must match because
    // glTexStorage2D fixes it.
    return gpu && !gpu->mName.IsStale() && gpu->mSource == &texture &&
           gpu->mSize == glm::ivec2(texture.Width(), texture.Height());
}

void GpuTexture::Bind(const Texture& texture, const GpuBinRef& bin) {
    std::shared_ptr<GpuTexture>& gpu = texture.gpu;
    if (!IsMade(texture)) gpu = std::make_shared<GpuTexture>(texture, bin);
    glBindTexture(GL_TEXTURE_2D, gpu->mName);
    gpu->UploadChanges();
}

GpuTexture::GpuTexture(const Texture& texture, const GpuBinRef& bin)
    : mSource(&texture),
      mName(GpuKind::Texture, bin),
      mSize(texture.Width(), texture.Height()),
      mLevels(texture.mipmaps ? 1 + std::ilogb(std::max({mSize.x, mSize.y, 1})) : 1),
      mChanged{{}, mSize} {
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, mName);
    // With mipmaps, 256 by 64 gets 1 + 8 = 9 levels.
    glTexStorage2D(GL_TEXTURE_2D, mLevels, GL_RGBA8, mSize.x, mSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    gLiveBytes += Bytes();
}

GpuTexture::~GpuTexture() { gLiveBytes -= Bytes(); }

size_t GpuTexture::Bytes() const {
    size_t bytes = 0;
    // The shorter side stops at 1: 4 by 1 with mipmaps takes 16 + 8 + 4 = 28 bytes.
    for (int level = 0; level < mLevels; ++level)
        bytes += size_t(std::max(mSize.x >> level, 1)) * size_t(std::max(mSize.y >> level, 1)) * 4;
    return bytes;
}

void GpuTexture::UploadChanges() {
    if (mChanged.Area() == 0) return;
    const glm::ivec2 min = mChanged.min, size = mChanged.Size();
    const Image& pixels = mSource->Pixels();
    // The block's rows lie a full picture's width apart in memory, not the block's own width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, mSize.x);
    glTexSubImage2D(GL_TEXTURE_2D, 0, min.x, min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &pixels.At(min.x, min.y));
    mChanged = {};
    if (!mSource->mipmaps) return;

    // The smaller levels are made here rather than by the driver: a software driver compiles a program for each kind
    // of texture the first time it makes them, which stalls a frame for a tenth of a second.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // However small the changed block, these levels are rebuilt whole.
    Image level = HalvedImage(pixels);
    for (int index = 1; index < mLevels; ++index, level = HalvedImage(level)) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
    }
}

}  // namespace lark
