// Draws the cameras. Shared; it needs the Engine's GL context only when it draws.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace lark {

class FramePainter;
class QualityGovernor;
class WorkerContext;
struct RenderPass;

class Graphics : public Tracked {
public:
    enum class Quality { Full, NoMultisampling, NoOutlines };

    Graphics();
    ~Graphics() override;

    // Draws every enabled camera and then the overlay into the window.
    void DrawFrame();
    // Tells how long the frame took in all, so that the quality can step down where frames run slow.
    void ReportFrameTime(float seconds);
    Quality CurrentQuality() const;
    // Holds the quality there, whatever the frame times.
    void FixQuality(Quality quality);

    // Says that something opaque covers the whole screen. What lies under it is then drawn as far as a frame has time
    // for the driver's first look at each new kind of draw, and each kind is prepared for every quality and for
    // captures, so that none of them stalls a frame once the screen shows again. Given the camera that draws the cover,
    // the cameras before it draw only their new kinds, on a pixel, so that a frame's time goes to those alone.
    void SetScreenCovered(bool covered, Handle<Camera> cover = {});
    bool IsScreenCovered() const { return mCovered; }
    // Whether the last frame drawn was under a cover.
    bool DrewCovered() const { return mDrewCovered; }
    // Whether this frame, drawn under the cover, has left draws for later ones.
    bool IsPreparingDraws() const;
    // Says that captures will be taken until the screen is next covered, so that its draws are prepared for them too.
    // Given their size, what they are drawn into is made under the cover as well, and kept until then.
    void ExpectCaptures(int width = 0, int height = 0);

    // The whole screen as it would be drawn now, at full quality and opaque.
    Image CaptureScreen();
    // The cameras alone, enabled or not, off the screen at full quality. What they leave uncovered stays clear.
    Image Capture(const std::vector<Handle<Camera>>& cameras, int width, int height);
    // Capture in two steps. The driver fills the picture on its own threads after StartCapture, and FinishCapture, a
    // frame or more later, reads it: no frame then waits for the whole picture to be drawn. Empty when none was
    // started, or when another capture came in between.
    void StartCapture(const std::vector<Handle<Camera>>& cameras, int width, int height);
    Image FinishCapture();
    // Makes what the next capture of that size draws into, so that a frame before it bears that cost.
    void PrepareCapture(int width, int height);

    // Given before the first frame, a context of its own lets a worker make the kinds of draw that a cover meets
    // ahead of the window's context, so that the driver's disk cache holds their code when the window's makes them.
    void SetWorkerContext(std::unique_ptr<WorkerContext> context);

    // Raised for each camera that draws, and once for what lies over them all.
    Event<const Camera&, DrawList&> onCollect;
    Event<DrawList&> onCollectOverlay;

private:
    // The passes of the cameras before `cover`, where it is among them, are hidden.
    std::vector<RenderPass> Collect(const std::vector<Handle<Camera>>& cameras, Vec2 size,
                                    const Camera* cover = nullptr);
    std::vector<RenderPass> CollectScreen();
    FramePainter& Painter();

    std::unique_ptr<QualityGovernor> mGovernor;
    std::unique_ptr<WorkerContext> mWorkerContext;  // until the painter takes it
    std::unique_ptr<FramePainter> mPainter;         // made when it first draws
    int mFrameTriangles = 0;                        // of the meshes in the frame whose time is still to be reported
    bool mCovered = false, mCapturesExpected = false, mDrewCovered = false;
    glm::ivec2 mCaptureSize{0};  // of the captures expected
    Handle<Camera> mCover;
    int64_t mPostponedInFrame = -1;
    // A frame that met new kinds, or left out what lay under a cover, is no measure of the quality.
    bool mFrameIsNoMeasure = false;
};

}  // namespace lark
