/*
 * Walks the object tree from its roots and lists the running widgets or touch areas in drawing
 * order, with the joint effect of the panels above them. The effect is passed down by value, so
 * siblings do not disturb one another. PanelEffectOn gets the same result for a single object by
 * climbing to its root first.
 */
#include "engine/ui/draw/Stacking.h"

#include "engine/ui/Panel.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/Widget.h"

namespace lark {
namespace {

PanelEffect WithPanelOf(const SceneObject& object, PanelEffect effect, const Camera& camera) {
    const Handle<Panel> panel = object.Get<Panel>();
    if (!panel || !panel->Enabled()) return effect;
    // Depth and queue replace those of the panel above, while alpha and clip add up: .5 within .5
    // gives .25, and a clip can only get smaller.
    effect.depth = panel->depth;
    effect.queue = panel->queue;
    effect.alpha *= Clamp01(panel->alpha);
    if (const auto window = panel->Window()) {
        // A window with a corner behind a perspective camera falls back to corners that all
        // coincide. The clip is then empty, which hides the whole subtree.
        const Rect clip = BoundsOf(ViewportCorners(object, *window, camera).value_or(Corners{}));
        effect.clip = effect.clip ? Intersection(*effect.clip, clip) : clip;
    }
    return effect;
}

int DepthOf(const Widget& widget) { return widget.depth; }
int DepthOf(const TouchArea& area) { return area.Depth(); }

template <class T>
void Gather(const SceneObject& object, const PanelEffect& above, const Camera& camera, LayerMask layers,
            std::vector<Stacked<T>>& stack) {
    if (!object.ActiveSelf()) return;
    const PanelEffect panels = WithPanelOf(object, above, camera);
    if (panels.IsInvisible()) return;
    // The layer test leaves out only this object's own components; its children are still visited.
    // An inactive object or an invisible panel ends the whole branch above.
    if (layers & MaskOf(object.Layer())) {
        for (const Handle<T>& component : object.GetAll<T>()) {
            if (component->IsRunning()) stack.push_back({component.Get(), DepthOf(*component), panels});
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), panels, camera, layers, stack);
}

}  // namespace

PanelEffect PanelEffectOn(const SceneObject& object, const Camera& camera) {
    const Handle<SceneObject> parent = object.Parent();
    return WithPanelOf(object, parent ? PanelEffectOn(*parent, camera) : PanelEffect{}, camera);
}

std::optional<Corners> ViewportCorners(const SceneObject& object, const Rect& local, const Camera& camera) {
    Corners corners = CornersOf(local);
    for (Vec2& corner : corners) {
        const Vec3 seen = camera.WorldToViewportPoint(object.TransformPoint({corner, 0}));
        if (!camera.orthographic && seen.z <= 0) return {};
        corner = seen;
    }
    return corners;
}

template <class T>
std::vector<Stacked<T>> StackOf(const Camera& camera, LayerMask layers) {
    std::vector<Stacked<T>> stack;
    for (const auto& root : RootObjects()) Gather(*root, {}, camera, layers, stack);
    // The panel's depth counts before the component's own: depth 9 in a panel at 0 lies behind
    // depth 1 in a panel at 1. The sort must be stable, so that equals keep the order of the tree.
    std::ranges::stable_sort(stack, {},
                             [](const Stacked<T>& item) { return std::pair(item.panels.depth, item.depth); });
    return stack;
}

// The template's body is in this file, so another T needs a line here and its own DepthOf.
template std::vector<Stacked<Widget>> StackOf(const Camera&, LayerMask);
template std::vector<Stacked<TouchArea>> StackOf(const Camera&, LayerMask);

}  // namespace lark
