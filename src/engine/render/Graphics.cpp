/*
 * Turns cameras into sorted render passes and hands them to one painter for the window, for screen
 * images and for captures. A camera's pass is filled by the renderers on the layers it sees and
 * then by onCollect; the screen adds an overlay pass at the end. DrawFrame leaves a triangle count
 * and a no-measure flag that ReportFrameTime uses up, so each frame's time should be reported
 * before the next is drawn.
 */
#include "engine/render/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/QualityGovernor.h"
#include "engine/render/Renderer.h"
#include "engine/render/gpu/FramePainter.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"
#include "engine/system/Application.h"
#include "engine/system/WorkerContext.h"

namespace lark {
namespace {

// Blending leaves the colours multiplied by their alpha.
void Straighten(Image& image) {
    for (Color32& pixel : image.pixels) {
        // Zero alpha cannot be divided by, and full alpha would change nothing.
        if (pixel.a == 0 || pixel.a == 255) continue;
        // Half the alpha is added to round to the nearest: 64 under alpha 128 gives 16384 / 128 =
        // 128. A channel above its alpha would come out over 255 and wrap in the cast, hence the
        // cap.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = uint8_t(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
        }
    }
}

}  // namespace

Graphics::Graphics() : mGovernor(std::make_unique<QualityGovernor>()) {}
// Defined here because the header only declares the types that the unique pointers delete.
Graphics::~Graphics() = default;

void Graphics::DrawFrame() {
    const std::vector<RenderPass> passes = CollectScreen();
    mFrameTriangles = 0;
    for (const RenderPass& pass : passes) mFrameTriangles += pass.list.MeshTriangles();
    Painter().KeepImageTargets(mCapturesExpected ? mCaptureSize : glm::ivec2(0));
    const auto covered = Painter().PaintWindow(passes, Shared<Application>().ScreenSize(), CurrentQuality(), mCovered,
                                               mCapturesExpected);
    // Kept apart from mCovered, which may change before the next frame is drawn.
    mDrewCovered = mCovered;
    // A frame number needs no reset: IsPreparingDraws turns false once Time::Frame moves on.
    if (covered.postponed) mPostponedInFrame = Time::Frame();
    mFrameIsNoMeasure = covered.madeNewKinds || std::ranges::any_of(passes, &RenderPass::hidden);
}

void Graphics::ReportFrameTime(float seconds) {
    // Taking the count leaves 0, so a second report without a new frame is ignored by the
    // governor.
    const int triangles = std::exchange(mFrameTriangles, 0);
    if (!std::exchange(mFrameIsNoMeasure, false)) mGovernor->Report(seconds, triangles);
}

void Graphics::SetScreenCovered(bool covered, Handle<Camera> cover) {
    // What comes under a new cover is a new scene, which says again whether it takes captures.
    if (covered && !mCovered) {
        mCapturesExpected = false;
        mCaptureSize = {};
    }
    mCovered = covered;
    mCover = covered ? std::move(cover) : Handle<Camera>();
}
bool Graphics::IsPreparingDraws() const { return mPostponedInFrame == Time::Frame(); }
Graphics::Quality Graphics::CurrentQuality() const { return mGovernor->Current(); }
void Graphics::FixQuality(Quality quality) { mGovernor->Fix(quality); }

Image Graphics::CaptureScreen() {
    Image image = Painter().PaintImage(CollectScreen(), Shared<Application>().ScreenSize(), Color::Black);
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Graphics::ExpectCaptures(int width, int height) {
    mCapturesExpected = true;
    // Negative sizes become 0, the size DrawFrame also passes when no captures are expected; the
    // flag still asks for their draws to be prepared.
    mCaptureSize = {std::max(width, 0), std::max(height, 0)};
}

Image Graphics::Capture(const std::vector<Handle<Camera>>& cameras, int width, int height) {
    StartCapture(cameras, width, height);
    return FinishCapture();
}

void Graphics::StartCapture(const std::vector<Handle<Camera>>& cameras, int width, int height) {
    const Vec2 size(width, height);
    Painter().StartImage(Collect(cameras, size), size, Color::Clear);
}

Image Graphics::FinishCapture() {
    Image image = Painter().ReadImage();
    Straighten(image);
    return image;
}

void Graphics::PrepareCapture(int width, int height) {
    if (width > 0 && height > 0) Painter().PrepareImage({width, height});
}

std::vector<RenderPass> Graphics::Collect(const std::vector<Handle<Camera>>& cameras, Vec2 size, const Camera* cover) {
    std::vector<RenderPass> passes;
    for (const Handle<Camera>& camera : cameras) {
        if (!camera) continue;
        // Only passes already made are hidden: with the cover third of four cameras, the first two
        // are. A null cover matches none, as empty handles were skipped above.
        if (camera.Get() == cover) {
            for (RenderPass& under : passes) under.hidden = true;
        }
        // This pointer owns nothing. Its deleter clears the size however the round ends, so the
        // camera does not keep it after collecting.
        const std::unique_ptr<Camera, void (*)(Camera*)> sized(camera.Get(),
                                                               [](Camera* done) { done->mCaptureSize.reset(); });
        sized->mCaptureSize = size;

        // The reference is good for this round only, since the next emplace_back may move the
        // passes.
        RenderPass& pass =
            passes.emplace_back(RenderPass{camera->WorldToView(), camera->Projection(), camera->clearColor});
        for (Renderer* renderer : Shared<Roster<Renderer>>().Members()) {
            if (camera->cullingMask & MaskOf(renderer->Object().Layer())) renderer->Collect(*camera, pass.list);
        }
        onCollect(*camera, pass.list);
        pass.list.Sort(pass.worldToView);
    }
    return passes;
}

std::vector<RenderPass> Graphics::CollectScreen() {
    const Vec2 size = Shared<Application>().ScreenSize();
    std::vector<RenderPass> passes = Collect(Camera::All(), size, mCovered && mCover ? mCover.Get() : nullptr);
    RenderPass& overlay = passes.emplace_back();
    // One unit is one pixel, from the lower left: on a screen 800 wide, x = 400 lands in the
    // middle.
    overlay.projection = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -1.f, 1.f);
    onCollectOverlay(overlay.list);
    overlay.list.Sort(overlay.worldToView);
    return passes;
}

void Graphics::SetWorkerContext(std::unique_ptr<WorkerContext> context) { mWorkerContext = std::move(context); }

FramePainter& Graphics::Painter() {
    // The worker context is handed over here, once; one set after the painter exists does not
    // reach it.
    if (!mPainter) mPainter = std::make_unique<FramePainter>(std::move(mWorkerContext));
    return *mPainter;
}

}  // namespace lark
