#include "engine/render/gpu/FramePainter.h"

#include "engine/system/Log.h"

namespace lark {
namespace {

constexpr int kSamples = 4;
// Beyond this share of the picture, multisampling all of it costs less than painting the block twice.
constexpr float kLargestSmoothShare = .7f;

void BindAndClear(GLuint framebuffer, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

FramePainter::FramePainter() {
    // Samples can only be merged into a picture of the same format.
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    mWindowFormat = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
    glDisable(GL_DITHER);
}

void FramePainter::PaintWindow(std::span<const RenderPass> passes, glm::ivec2 size, Graphics::Quality quality) {
    if (size.x <= 0 || size.y <= 0) return;
    if (quality != Graphics::Quality::Full) {
        mMultisampled.reset();
    } else if (!mMultisampled || mMultisampled->Size() != size) {
        mMultisampled.emplace(size, mWindowFormat, kSamples, mBin);
    }
    mPassPainter.Begin(size, quality != Graphics::Quality::NoOutlines);
    Paint(passes, 0, mMultisampled ? &*mMultisampled : nullptr, Color::Black);
}

Image FramePainter::PaintImage(std::span<const RenderPass> passes, glm::ivec2 size, Color ground) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > largest) {
        Log::Error("A picture of {} by {} pixels cannot be drawn", size.x, size.y);
        return {};
    }
    Image image(size.x, size.y);
    {
        const RenderTarget multisampled(size, GL_RGBA8, kSamples, mBin);
        const RenderTarget picture(size, GL_RGBA8, 0, mBin);
        mPassPainter.Begin(size, true);
        Paint(passes, picture.Framebuffer(), &multisampled, ground);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    mBin->Empty();
    return image;
}

void FramePainter::Paint(std::span<const RenderPass> passes, GLuint framebuffer, const RenderTarget* multisampled,
                         Color ground) {
    mBin->Empty();
    // Whatever comes before the last camera that clears cannot show.
    const auto clearing =
        std::find_if(passes.rbegin(), passes.rend(), [](const auto& pass) { return pass.clearColor; });
    if (clearing != passes.rend()) {
        ground = *clearing->clearColor;
        passes = passes.last(clearing - passes.rbegin() + 1);
    }

    PixelBlock smooth;
    size_t smoothPasses = 0;
    for (size_t i = 0; multisampled && i < passes.size(); ++i) {
        const PixelBlock block = mPassPainter.MeshBlock(passes[i]);
        smooth = smooth.Joined(block);
        if (block.Area() > 0) smoothPasses = i + 1;
    }
    const PixelBlock whole = mPassPainter.Whole();
    if (float(smooth.Area()) > kLargestSmoothShare * float(whole.Area())) smooth = whole;

    if (smooth.Area() < whole.Area()) {
        BindAndClear(framebuffer, ground);
        for (const RenderPass& pass : passes.first(smoothPasses))
            mPassPainter.Paint(pass, whole, PassPainter::Meshes::Skip);
    }
    if (smoothPasses > 0) {
        BindAndClear(multisampled->Framebuffer(), ground);
        // Some drivers cut the scissor's edge through the samples of a pixel, which would leave a seam.
        const PixelBlock wider = whole.Within({smooth.min - 1, smooth.end + 1});
        for (const RenderPass& pass : passes.first(smoothPasses)) mPassPainter.Paint(pass, wider);
        multisampled->CopyTo(framebuffer, smooth);
    }
    for (const RenderPass& pass : passes.subspan(smoothPasses)) mPassPainter.Paint(pass, whole);
}

}  // namespace lark
