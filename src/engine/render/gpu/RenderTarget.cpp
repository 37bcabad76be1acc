/*
 * Draws go into multisampled renderbuffers for colour and depth, and CopyTo resolves the colour
 * into another framebuffer.
 */
#include "engine/render/gpu/RenderTarget.h"

namespace lark {

RenderTarget::RenderTarget(glm::ivec2 size, GLenum format, int samples, const GpuBinRef& bin)
    : mSize(size),
      mFormat(format),
      mSamples(samples),
      mFramebuffer(GpuKind::Framebuffer, bin),
      mColor(GpuKind::Renderbuffer, bin),
      mDepth(GpuKind::Renderbuffer, bin) {
    const auto attach = [&](GLenum attachment, GLuint buffer, GLenum bufferFormat) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, bufferFormat, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Bound before the attach calls, which act on whatever framebuffer is bound. It stays bound
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    attach(GL_COLOR_ATTACHMENT0, mColor, format);
    attach(GL_DEPTH_ATTACHMENT, mDepth, GL_DEPTH_COMPONENT24);
}

void RenderTarget::CopyTo(GLuint framebuffer, PixelBlock block) const {
    // The scissor test clips blits too, and would cut the block short.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    const auto [min, end] = block;
    // Source and destination rectangles are equal, since a blit that merges samples cannot scale.
    // Depth is not copied.
    glBlitFramebuffer(min.x, min.y, end.x, end.y, min.x, min.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace lark
