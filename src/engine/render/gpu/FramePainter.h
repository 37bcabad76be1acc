// Paints a frame's passes into the window or into an image. Graphics owns it, and it needs the GL context.
#pragma once

#include <optional>
#include <span>

#include "engine/render/Graphics.h"
#include "engine/render/gpu/PassPainter.h"
#include "engine/render/gpu/RenderTarget.h"

namespace lark {

class FramePainter {
public:
    FramePainter();

    void PaintWindow(std::span<const RenderPass> passes, glm::ivec2 size, Graphics::Quality quality);
    // At full quality, with the colours multiplied by their alpha.
    Image PaintImage(std::span<const RenderPass> passes, glm::ivec2 size, Color ground);

private:
    // Only meshes have hard edges, so the target, if there is one, takes just the block of pixels that they touch, and
    // the passes up to the last of them.
    void Paint(std::span<const RenderPass> passes, GLuint framebuffer, const RenderTarget* multisampled, Color ground);

    GpuBinRef mBin = std::make_shared<GpuBin>();
    PassPainter mPassPainter{mBin};
    GLenum mWindowFormat = GL_RGBA8;
    std::optional<RenderTarget> mMultisampled;
};

}  // namespace lark
