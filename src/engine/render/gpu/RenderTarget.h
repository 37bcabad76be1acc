// A picture off the screen, with its depth. The FramePainter owns it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gpu/GpuName.h"

namespace lark {

class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, GLenum format, int samples, const GpuBinRef& bin);

    glm::ivec2 Size() const { return mSize; }
    GLuint Framebuffer() const { return mFramebuffer; }
    // Copies the picture, with its samples merged, and leaves the other framebuffer bound.
    void CopyTo(GLuint framebuffer) const;

private:
    glm::ivec2 mSize;
    GpuName mFramebuffer, mColor, mDepth;
};

}  // namespace lark
