// Paints a frame's passes into the window or into an image. Graphics owns it, and it needs the GL context.
#pragma once

#include <deque>
#include <optional>
#include <span>

#include "engine/render/Graphics.h"
#include "engine/render/gpu/PassPainter.h"
#include "engine/render/gpu/RenderTarget.h"

namespace lark {

class FramePainter {
public:
    // With a worker's context, the kinds that a cover meets are rehearsed on it, where the driver caches its code on
    // disk.
    explicit FramePainter(std::unique_ptr<WorkerContext> workerContext = nullptr);

    // While the screen is covered, draws of kinds new to the driver are spread over frames and prepared for the
    // other qualities and, where they are expected, for captures, as the PassPainter tells.
    PassPainter::Covered PaintWindow(std::span<const RenderPass> passes, glm::ivec2 size, Graphics::Quality quality,
                                     bool covered, bool capturesExpected);
    // At full quality, with the colours multiplied by their alpha.
    Image PaintImage(std::span<const RenderPass> passes, glm::ivec2 size, Color ground);
    // PaintImage in two steps: the driver fills the picture on its own threads after StartImage, so that ReadImage, a
    // frame later, finds it done rather than wait for it. Empty when no image was started.
    void StartImage(std::span<const RenderPass> passes, glm::ivec2 size, Color ground);
    Image ReadImage();
    // Makes the targets for the next image of that size now, as making them takes about as long as painting it. They
    // go with that image.
    void PrepareImage(glm::ivec2 size);
    // Keeps the targets of images of that size, none for zero, from one image to the next. Under a cover they are made
    // one a frame, and the frame says it has left work for later until both are.
    void KeepImageTargets(glm::ivec2 size) { mKeptImageSize = size; }

private:
    // Only meshes have hard edges, so the target, if there is one, takes just the block of pixels that they touch, and
    // the passes up to the last of them. Where nothing is painted over them and it `mayLeaveSamples`, it leaves them
    // unmerged and hands back the block that they are to be merged into.
    std::optional<PixelBlock> Paint(std::span<const RenderPass> passes, PassPainter::Target target,
                                    const RenderTarget* multisampled, Color ground, bool mayLeaveSamples);
    static PassPainter::Target TargetOf(const RenderTarget& target);
    // Whether the window's multisampled target can take an image of that size, being of the same kind.
    bool WindowSamplesServe(glm::ivec2 size) const;
    static bool CanPaintImage(glm::ivec2 size);
    // Makes the next missing target of the kept size; whether one is still missing after it.
    bool MakeKeptTarget();
    bool KeepsTargetsOf(glm::ivec2 size) const { return size == mKeptImageSize && size.x > 0 && size.y > 0; }
    PassPainter::Target Window() const { return {{mWindowFormat, 0, true}, 0}; }
    // A pixel of the kind of the window's multisampled target, for when it has gone with the quality.
    const RenderTarget& WindowSamplesPixel();
    // A pixel of each kind that a capture draws into: the multisampled one, then the plain one.
    const std::deque<RenderTarget>& CapturePixels();
    std::vector<PassPainter::Target> CaptureKinds();
    // Once a multisampled target is gone, so that the driver frees its memory at once.
    static void LetGoOfSamples(const RenderTarget& pixel, GLuint framebuffer);
    // The picture and samples of images, with the driver's hold on the samples.
    void DropImageTargets();

    GpuBinRef mBin = std::make_shared<GpuBin>();
    PassPainter mPassPainter{mBin};
    GLenum mWindowFormat = GL_RGBA8;
    std::optional<RenderTarget> mMultisampled;
    std::optional<RenderTarget> mImageMultisampled, mImagePicture;
    int mFramesSinceImagePrepared = 0;
    glm::ivec2 mKeptImageSize{0};
    bool mImageStarted = false;
    std::optional<PixelBlock> mImageResolve;  // of the image started, where its samples are still to be merged
    std::deque<RenderTarget> mCapturePixels;
    std::optional<RenderTarget> mWindowSamplesPixel;
};

}  // namespace lark
