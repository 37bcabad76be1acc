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

    // The whole screen as it would be drawn now, at full quality and opaque.
    Image CaptureScreen();
    // The cameras alone, enabled or not, off the screen at full quality. What they leave uncovered stays clear.
    Image Capture(const std::vector<Handle<Camera>>& cameras, int width, int height);

    // Raised for each camera that draws, and once for what lies over them all.
    Event<const Camera&, DrawList&> onCollect;
    Event<DrawList&> onCollectOverlay;

private:
    std::vector<RenderPass> Collect(const std::vector<Handle<Camera>>& cameras, Vec2 size);
    std::vector<RenderPass> CollectScreen();
    FramePainter& Painter();

    std::unique_ptr<QualityGovernor> mGovernor;
    std::unique_ptr<FramePainter> mPainter;  // made when it first draws
    int mFrameTriangles = 0;                 // of the meshes in the frame whose time is still to be reported
};

}  // namespace lark
