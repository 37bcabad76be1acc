#include "engine/ui/draw/WidgetPainter.h"

#include "engine/render/Graphics.h"
#include "engine/ui/Widget.h"
#include "engine/ui/draw/QuadWriter.h"
#include "engine/ui/draw/Stacking.h"

namespace lark {
namespace {

void Paint(const Camera& camera, DrawList& list) {
    const Vec2 screen(camera.PixelWidth(), camera.PixelHeight());
    for (const auto& [widget, depth, panels] : StackOf<Widget>(camera, camera.cullingMask)) {
        const Rect rect = widget->LocalRect();
        if (widget->color.a <= 0 || IsEmpty(rect)) continue;

        // One that reaches behind the camera, such as a floor, has no size on the screen to go by.
        float pixelsPerUnit = 1;
        if (const auto corners = ViewportCorners(widget->Object(), rect, camera)) {
            if (IsEmpty(Intersection(BoundsOf(*corners), panels.clip.value_or(Rect{0, 0, 1, 1})))) continue;
            pixelsPerUnit = glm::length(((*corners)[1] - (*corners)[0]) * screen) / rect.height;
        }

        // In a 3D scene, figures hide the widgets that stand behind them.
        const bool depthTest = !camera.orthographic && panels.queue > kOpaqueQueue;
        QuadWriter quads(list, {.clip = panels.clip, .queue = panels.queue, .depthTest = depthTest},
                         widget->Object().LocalToWorld(), panels.alpha, pixelsPerUnit);
        quads.SetColor(widget->color);
        widget->Draw(quads);
    }
}

}  // namespace

WidgetPainter::WidgetPainter() { Shared<Graphics>().onCollect.Subscribe(this, Paint); }

}  // namespace lark
