// A picture off the screen, with its depth. The FramePainter owns it.
#pragma once

#include "engine/render/gpu/GpuName.h"
#include "engine/render/gpu/PixelBlock.h"

namespace lark {

class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, GLenum format, int samples, const GpuBinRef& bin);

    glm::ivec2 Size() const { return mSize; }
    GLenum Format() const { return mFormat; }
    int Samples() const { return mSamples; }
    GLuint Framebuffer() const { return mFramebuffer; }
    // Copies a block of the picture, with its samples merged, and leaves the other framebuffer bound.
    void CopyTo(GLuint framebuffer, PixelBlock block) const;

private:
    glm::ivec2 mSize;
    GLenum mFormat;
    int mSamples;
    GpuName mFramebuffer, mColor, mDepth;
};

}  // namespace lark
