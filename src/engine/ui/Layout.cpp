/*
 * Fits objects to the screen by way of the camera that sees them. While enabled, an anchor or a
 * stretch runs at every layout phase: it finds its camera, takes points at the sides of the screen
 * at the object's own depth, and converts them into local units. Results that are not finite are
 * dropped, so the last good position or size stays. A grid needs no camera and subscribes only for
 * a single layout when asked.
 */
#include "engine/ui/Layout.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/ui/Widget.h"

namespace lark {
namespace {

// The world point at that side of the screen, as far from the camera as the object.
Vec3 ScreenSideAt(const SceneObject& object, const Camera& camera, Vec2 side) {
    // A side from -1 to 1 becomes a viewport coordinate from 0 to 1, so 0 lands on .5. The depth
    // matters to a perspective camera, whose view widens with distance.
    return camera.ViewportToWorldPoint({(side + 1.f) / 2.f, camera.WorldToViewportPoint(object.Position()).z});
}

// It is not, in a space that is scaled to nothing.
bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

Vec2 UiRoot::ScreenSize() {
    // At least one pixel each way, so that a window without a size does not divide by zero. A
    // screen of 1024 by 512 gives 1536 by 768 units.
    const Vec2 pixels = glm::max(Shared<Application>().ScreenSize(), 1.f);
    return {kUiHeight * pixels.x / pixels.y, kUiHeight};
}

void UiRoot::OnCreate() { Object().SetLocalScale(Vec3(2 / kUiHeight)); }

void LayoutComponent::OnEnable() { World::Current().On(Phase::Layout).Subscribe(this, &LayoutComponent::Apply); }

void LayoutComponent::OnDisable() { World::Current().On(Phase::Layout).Unsubscribe(this); }

Handle<Camera> LayoutComponent::ViewingCamera() {
    const auto sees = [&](const Handle<Camera>& camera) {
        return camera && (camera->cullingMask & MaskOf(Object().Layer()));
    };
    // The remembered camera is looked up again once it is gone or stops drawing this layer. The
    // fallback below is not remembered, so a root camera that appears later takes over.
    if (!sees(mRootCamera)) {
        const Handle<UiRoot> root = Object().GetInParents<UiRoot>();
        mRootCamera = root ? root->Object().GetInChildren<Camera>() : nullptr;
    }
    return sees(mRootCamera) ? mRootCamera : Camera::ForLayer(Object().Layer());
}

void Anchor::Apply() {
    const Handle<Camera> camera = ViewingCamera();
    if (!camera) return;
    const Vec3 world = ScreenSideAt(Object(), *camera, side);
    const Handle<SceneObject> parent = Object().Parent();
    const Vec2 local = Vec2(parent ? parent->InverseTransformPoint(world) : world) + offset;
    const Vec3 now = Object().LocalPosition();
    if (IsFinite(local) && local != Vec2(now)) Object().SetLocalPosition({local, now.z});
}

void Stretch::Apply() {
    const Handle<Camera> camera = ViewingCamera();
    const Handle<Widget> widget = Object().Get<Widget>();
    if (!camera || !widget) return;
    const Vec3 diagonal = ScreenSideAt(Object(), *camera, Vec2(1)) - ScreenSideAt(Object(), *camera, Vec2(-1));
    // Turned into the camera's axes, the diagonal holds the width and height of the view. If that
    // is 4 by 2 and the world scale 2/768, the result is 1536 by 768. The absolute value allows
    // for mirrored objects.
    const Vec2 screen = glm::abs(Vec2(glm::conjugate(camera->Object().Rotation()) * diagonal / Object().WorldScale()));

    Vec2 size = screen;
    if (mode == Mode::Width) size.y = widget->size.y;
    if (mode == Mode::Height) size.x = widget->size.x;
    // The larger factor leaves no gap: for a screen of 1536 by 768, a widget of 512 by 512 grows
    // threefold to 1536 by 1536. A widget side of zero gives no finite size and changes nothing.
    if (mode == Mode::Cover) size = widget->size * std::max(screen.x / widget->size.x, screen.y / widget->size.y);
    if (IsFinite(size)) widget->size = size;
}

void Grid::Reposition() {
    // Ends a pending request, so that RepositionLater leads to one pass, and to none if Reposition
    // is called directly before the layout.
    World::Current().On(Phase::Layout).Unsubscribe(this);
    std::vector<Handle<SceneObject>> cells = Object().Children();
    std::erase_if(cells, [](const auto& cell) { return !cell->ActiveSelf(); });
    if (cells.empty()) return;
    if (sortByName)
        std::ranges::stable_sort(
            cells, {}, [](const auto& cell) -> auto& { return cell->Name(); });

    const int count = int(cells.size());
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const auto place = [&](int inLine, int line) {
        return cellSize * (arrangement == Arrangement::Horizontal ? Vec2(inLine, -line) : Vec2(line, -inLine));
    };
    // Half the way to the far corner of the block, backwards. Five cells of 100, three to a
    // horizontal line, span (200, -100), so the first lies at (-100, 50). The fifth lies at (0,
    // -50): a short last line is filled from its start, not centred by itself.
    const Vec2 origin = centered ? place(perLine - 1, (count - 1) / perLine) / -2.f : Vec2(0);
    for (int i = 0; i < count; ++i) {
        cells[i]->SetLocalPosition({origin + place(i % perLine, i / perLine), cells[i]->LocalPosition().z});
    }
}

void Grid::RepositionLater() { World::Current().On(Phase::Layout).Subscribe(this, &Grid::Reposition); }

}  // namespace lark
