#include "engine/render/gpu/FramePainter.h"

#include "engine/system/Log.h"
#include "engine/system/WorkerContext.h"

namespace lark {
namespace {

constexpr int kSamples = 4;
constexpr int kFramesForPreparedImage = 2;
// Beyond this share of the picture, multisampling all of it costs less than painting the block twice.
constexpr float kLargestSmoothShare = .7f;

void BindAndClear(GLuint framebuffer, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

FramePainter::FramePainter(std::unique_ptr<WorkerContext> workerContext) {
    if (workerContext && DrawRehearsal::DriverCachesOnDisk())
        mPassPainter.SetRehearsal(std::make_unique<DrawRehearsal>(std::move(workerContext)));
    // Samples can only be merged into a picture of the same format.
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    mWindowFormat = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
    glDisable(GL_DITHER);
}

PassPainter::Covered FramePainter::PaintWindow(std::span<const RenderPass> passes, glm::ivec2 size,
                                               Graphics::Quality quality, bool covered, bool capturesExpected) {
    if (size.x <= 0 || size.y <= 0) return {};
    // Targets made for an image that never came are not kept, unless images of their size are expected.
    if (mImagePicture && !mImageStarted && !KeepsTargetsOf(mImagePicture->Size()) &&
        ++mFramesSinceImagePrepared > kFramesForPreparedImage)
        DropImageTargets();
    if (quality != Graphics::Quality::Full) {
        if (mMultisampled) {
            mMultisampled.reset();
            LetGoOfSamples(WindowSamplesPixel(), Window().framebuffer);
        }
    } else if (!mMultisampled || mMultisampled->Size() != size) {
        mMultisampled.emplace(size, mWindowFormat, kSamples, mBin);
        // Merging samples into the window, or into a capture, is code of its own for a software driver, which would
        // otherwise stall the first frame that shows a figure, a curtain's, or the first photo's. The first frames,
        // under the splash, make it on a pixel, which the frame then paints over.
        mMultisampled->CopyTo(Window().framebuffer, {{0, 0}, {1, 1}});
        CaptureKinds();
    }
    mPassPainter.Begin(size, quality != Graphics::Quality::NoOutlines);
    // The window itself for when multisampling goes, which is how the quality first steps down, and under a cover a
    // multisampled pixel for when it comes back.
    std::vector<PassPainter::Target> others{Window()};
    if (!mMultisampled && covered) others.push_back(TargetOf(WindowSamplesPixel()));
    // Merging the samples of a capture is new code of several kinds at once: that frame meets no other new kind.
    const bool merged = capturesExpected && mCapturePixels.empty();
    if (capturesExpected) std::ranges::copy(CaptureKinds(), std::back_inserter(others));
    mPassPainter.SetOtherTargets(std::move(others));
    if (covered) mPassPainter.BeginCovered(merged);
    Paint(passes, Window(), mMultisampled ? &*mMultisampled : nullptr, Color::Black, false);
    if (!covered) return {};
    PassPainter::Covered done = mPassPainter.EndCovered();
    // Making a picture's targets costs about as much as painting it: under the cover, the targets of the photos to
    // come are made, one a frame, so that no shot waits for them.
    if (capturesExpected && !mImageStarted && MakeKeptTarget()) done.postponed = true;
    return done;
}

bool FramePainter::MakeKeptTarget() {
    const glm::ivec2 size = mKeptImageSize;
    if (!CanPaintImage(size)) return false;
    if (!mImagePicture || mImagePicture->Size() != size) {
        mImagePicture.emplace(size, GL_RGBA8, 0, mBin);
        return !WindowSamplesServe(size);
    }
    if (!WindowSamplesServe(size) && (!mImageMultisampled || mImageMultisampled->Size() != size))
        mImageMultisampled.emplace(size, GL_RGBA8, kSamples, mBin);
    return false;
}

PassPainter::Target FramePainter::TargetOf(const RenderTarget& target) {
    return {{target.Format(), target.Samples(), false}, target.Framebuffer()};
}

std::vector<PassPainter::Target> FramePainter::CaptureKinds() {
    // The driver's code for a draw does not depend on the size of the target, so a few pixels serve as well as a whole
    // picture. Merging the samples reads them as a texture, whose code depends on whether its sides are powers of two:
    // these are not, as a picture's seldom are. It is done once, here.
    std::vector<PassPainter::Target> targets;
    for (const RenderTarget& pixel : CapturePixels()) {
        targets.push_back(TargetOf(pixel));
        targets.back().takesMeshes = pixel.Samples() > 0;
    }
    return targets;
}

const std::deque<RenderTarget>& FramePainter::CapturePixels() {
    if (mCapturePixels.empty()) {
        for (const int samples : {kSamples, 0}) mCapturePixels.emplace_back(glm::ivec2(3), GL_RGBA8, samples, mBin);
        mCapturePixels.front().CopyTo(mCapturePixels.back().Framebuffer(), {{0, 0}, {1, 1}});
    }
    return mCapturePixels;
}

const RenderTarget& FramePainter::WindowSamplesPixel() {
    if (!mWindowSamplesPixel) {
        mWindowSamplesPixel.emplace(glm::ivec2(3), mWindowFormat, kSamples, mBin);
        // Merging its samples into the window is code of its own too, made here on a pixel that the frame paints over.
        mWindowSamplesPixel->CopyTo(Window().framebuffer, {{0, 0}, {1, 1}});
    }
    return *mWindowSamplesPixel;
}

void FramePainter::LetGoOfSamples(const RenderTarget& pixel, GLuint framebuffer) {
    // The driver holds on to the last multisampled target that it merged, and to its depth, until it merges another.
    // One that goes with the quality or with its picture would keep tens of megabytes for as long as no merge
    // follows, which at a quality without multisampling is until the quality comes back or the next photo. Merging a
    // pixel of the same kind in its place costs no new code.
    pixel.CopyTo(framebuffer, {{0, 0}, {1, 1}});
}

bool FramePainter::CanPaintImage(glm::ivec2 size) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    return std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= largest;
}

Image FramePainter::PaintImage(std::span<const RenderPass> passes, glm::ivec2 size, Color ground) {
    StartImage(passes, size, ground);
    return ReadImage();
}

void FramePainter::StartImage(std::span<const RenderPass> passes, glm::ivec2 size, Color ground) {
    mImageStarted = false;
    if (!CanPaintImage(size)) {
        Log::Error("A picture of {} by {} pixels cannot be drawn", size.x, size.y);
        return;
    }
    PrepareImage(size);
    const RenderTarget& multisampled = WindowSamplesServe(size) ? *mMultisampled : *mImageMultisampled;
    mPassPainter.Begin(size, true);
    // A capture is the last to meet its kinds: it prepares them for no other target.
    mPassPainter.SetOtherTargets({});
    // Merging the samples waits for the driver to have drawn them all, so that is left to the read, unless the
    // window's own samples serve, which its next frame paints over.
    mImageResolve = Paint(passes, TargetOf(*mImagePicture), &multisampled, ground, !WindowSamplesServe(size));
    // The driver's threads fill the picture while the game goes on.
    glFlush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    mBin->Empty();
    mImageStarted = true;
}

Image FramePainter::ReadImage() {
    if (!std::exchange(mImageStarted, false) || !mImagePicture) return {};
    const glm::ivec2 size = mImagePicture->Size();
    Image image(size.x, size.y);
    if (const auto block = std::exchange(mImageResolve, std::nullopt); block && mImageMultisampled)
        mImageMultisampled->CopyTo(mImagePicture->Framebuffer(), *block);
    glBindFramebuffer(GL_FRAMEBUFFER, mImagePicture->Framebuffer());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!KeepsTargetsOf(size)) DropImageTargets();
    mBin->Empty();
    return image;
}

void FramePainter::DropImageTargets() {
    if (mImageMultisampled) {
        mImageMultisampled.reset();
        LetGoOfSamples(CapturePixels().front(), CapturePixels().back().Framebuffer());
    }
    mImagePicture.reset();
}

bool FramePainter::WindowSamplesServe(glm::ivec2 size) const {
    return mMultisampled && mMultisampled->Size() == size && mWindowFormat == GL_RGBA8;
}

void FramePainter::PrepareImage(glm::ivec2 size) {
    // What an image started is drawn into stays until it is read.
    if (!CanPaintImage(size) || mImageStarted) return;
    mFramesSinceImagePrepared = 0;
    if (!mImagePicture || mImagePicture->Size() != size) mImagePicture.emplace(size, GL_RGBA8, 0, mBin);
    if (WindowSamplesServe(size)) {
        mImageMultisampled.reset();
    } else if (!mImageMultisampled || mImageMultisampled->Size() != size) {
        mImageMultisampled.emplace(size, GL_RGBA8, kSamples, mBin);
    }
}

std::optional<PixelBlock> FramePainter::Paint(std::span<const RenderPass> passes, PassPainter::Target target,
                                              const RenderTarget* multisampled, Color ground, bool mayLeaveSamples) {
    const GLuint framebuffer = target.framebuffer;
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
        PixelBlock block = mPassPainter.MeshBlock(passes[i]);
        // A hidden pass's meshes still go through the multisampled target, for their kinds there, but show nowhere.
        if (passes[i].hidden && block.Area() > 0) block = {{0, 0}, {1, 1}};
        smooth = smooth.Joined(block);
        if (block.Area() > 0) smoothPasses = i + 1;
    }
    const PixelBlock whole = mPassPainter.Whole();
    if (float(smooth.Area()) > kLargestSmoothShare * float(whole.Area())) smooth = whole;

    if (smooth.Area() < whole.Area()) {
        BindAndClear(framebuffer, ground);
        for (const RenderPass& pass : passes.first(smoothPasses))
            mPassPainter.Paint(pass, whole, target, PassPainter::Meshes::Skip);
    }
    if (smoothPasses > 0) {
        BindAndClear(multisampled->Framebuffer(), ground);
        // Some drivers cut the scissor's edge through the samples of a pixel, which would leave a seam.
        const PixelBlock wider = whole.Within({smooth.min - 1, smooth.end + 1});
        for (const RenderPass& pass : passes.first(smoothPasses))
            mPassPainter.Paint(pass, wider, TargetOf(*multisampled));
        if (mayLeaveSamples && smoothPasses == passes.size()) return smooth;
        multisampled->CopyTo(framebuffer, smooth);
    }
    // What lies over the last camera with meshes is never captured, and looks the same at every quality.
    for (const RenderPass& pass : passes.subspan(smoothPasses)) {
        const bool captured = std::ranges::any_of(passes.subspan(&pass - passes.data()),
                                                  [](const RenderPass& later) { return !later.list.Meshes().empty(); });
        mPassPainter.Paint(pass, whole, target, PassPainter::Meshes::Paint, captured);
    }
    return std::nullopt;
}

}  // namespace lark
