/*
 * Turns the frame's touches into presses, drags and clicks on touch areas. For each moving or
 * changing touch, Step first stores the touch and the frontmost area under it, which Begin, Move
 * and End then read. A press belongs to its finger and to the area where it began, wherever the
 * finger goes afterwards. The area hears the press, any drag from start to end, the release and
 * last the click. Hit tests work in fractions of the camera's viewport, so pixels are divided by
 * its size first.
 */
#include "engine/ui/Pointer.h"

#include "engine/scene/World.h"
#include "engine/ui/draw/Stacking.h"

namespace lark {
namespace {

// The middle first; a veil behind a popup shows only near its edges.
const Vec2 kProbes[] = {{.5f, .5f},   {.3f, .5f},   {.7f, .5f},   {.5f, .3f},  {.5f, .7f},
                        {.05f, .05f}, {.95f, .05f}, {.05f, .95f}, {.95f, .95f}};

// In units of TouchSlop(): a release this near its press clicks even where it has slipped off the area.
constexpr float kWobble = 3;

LayerMask TouchLayersOf(const Camera& camera) {
    const Handle<UiCamera> ui = camera.Object().Get<UiCamera>();
    // A layer must be both drawn and meant for touches; zero means that the camera takes none.
    return ui && ui->IsRunning() && ui->takesTouches ? ui->eventMask & camera.cullingMask : 0;
}

std::vector<Handle<Camera>> TouchCamerasFromFront() {
    std::vector<Handle<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [](const auto& camera) { return TouchLayersOf(*camera) == 0; });
    std::ranges::reverse(cameras);
    return cameras;
}

// The corners may run either way round, as a mirrored area's do.
bool Encloses(const Corners& corners, Vec2 point) {
    bool left = false, right = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i], toPoint = point - corners[i];
        // The sign tells on which side of the edge the point lies. In the unit square, (.5, .5) is
        // on the same side of all four edges, while (2, .5) is on the other side of the right one.
        const float side = edge.x * toPoint.y - edge.y * toPoint.x;
        left |= side > 0;
        right |= side < 0;
    }
    // A point on both sides is outside. Corners that have collapsed into one point give neither
    // side, and enclose nothing.
    return left != right;
}

// To the object's listeners, then to the area's subscribers.
template <class... Args>
void Deliver(TouchArea& area, void (TouchListener::*hear)(Args...), const Event<Args...>& event, Args... args) {
    World& world = World::Current();
    for (const auto& component : area.Object().GetAll<Component>()) {
        auto* listener = dynamic_cast<TouchListener*>(component.Get());
        if (listener && component->Enabled()) world.Guard([&] { (listener->*hear)(args...); });
    }
    world.Guard([&] { event(args...); });
}

}  // namespace

Handle<Camera> TouchCameraOf(const SceneObject& object) {
    for (const auto& camera : TouchCamerasFromFront()) {
        if (TouchLayersOf(*camera) & MaskOf(object.Layer())) return camera;
    }
    // An object that no camera takes touches for still gets one that draws its layer, so its place
    // on the screen can be worked out.
    return Camera::ForLayer(object.Layer());
}

std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPosition) {
    const Handle<Camera> camera = TouchCameraOf(object);
    if (!camera) return {};
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    const Mat4 toLocal = object.WorldToLocal();
    // The 1 lets the translation act on the origin; the 0 keeps it off the direction.
    const Vec3 origin = toLocal * Vec4(ray.origin, 1), direction = toLocal * Vec4(ray.direction, 0);
    // Follows the ray to the object's plane, where z is 0: from z -10 with a direction of z 2,
    // that is five directions onward. A ray along the plane divides by zero, and the check below
    // turns that into none.
    const Vec2 point = origin - direction * (origin.z / direction.z);
    return std::isfinite(point.x + point.y) ? std::optional(point) : std::nullopt;
}

Pointer::Pointer() { World::Current().On(Phase::UiInput).Subscribe(this, &Pointer::Step); }

void Pointer::CancelClick() {
    // Takes the click from the current finger alone; its drag and release are still delivered. A
    // listener can call this during a delivery, as End reads the flag only after the release.
    if (const auto press = mPresses.find(mCurrent.finger); press != mPresses.end()) press->second.clicks = false;
}

Handle<TouchArea> Pointer::HitTest(Vec2 screenPosition, LayerMask layers) const {
    for (const auto& camera : TouchCamerasFromFront()) {
        const Vec2 point = screenPosition / Vec2(camera->PixelWidth(), camera->PixelHeight());
        const auto stack = StackOf<TouchArea>(*camera, TouchLayersOf(*camera) & layers);
        // The stack is walked from its end, so the area in front answers first.
        for (auto item = stack.rbegin(); item != stack.rend(); ++item) {
            if (item->panels.clip && !item->panels.clip->Contains(point)) continue;
            const auto corners = ViewportCorners(item->component->Object(), item->component->LocalRect(), *camera);
            if (corners && Encloses(*corners, point)) return item->component;
        }
    }
    return {};
}

std::vector<Handle<TouchArea>> Pointer::EnabledAreas() const {
    LayerMask layers = 0;
    for (const auto& camera : TouchCamerasFromFront()) layers |= TouchLayersOf(*camera);
    std::vector<Handle<TouchArea>> areas = FindComponents<TouchArea>();
    std::erase_if(areas, [&](const auto& a) { return !a->IsRunning() || !(layers & MaskOf(a->Object().Layer())); });
    return areas;
}

std::optional<Vec2> Pointer::ReachingPoint(const TouchArea& area, LayerMask layers) const {
    const std::optional<Rect> rect = area.ScreenRect();
    if (!rect) return std::nullopt;
    // An area that is covered in the middle still counts if one of the other probes reaches it.
    // The first that does is returned.
    for (const Vec2& probe : kProbes) {
        const Vec2 point = PointIn(*rect, probe);
        if (HitTest(point, layers) == &area) return point;
    }
    return std::nullopt;
}

void Pointer::Step() {
    const std::vector<Touch>& touches = Shared<Input>().Touches();
    for (auto touch = touches.begin(); touch != touches.end(); ++touch) {
        // A resting finger changes nothing, and the last hit stays as it was.
        if (touch->phase == TouchPhase::Stationary) continue;
        if (touch->IsGestureOnly()) {
            // The mouse lies between its two fingers.
            const auto other = std::ranges::find(touches, kFirstGestureOnlyFinger + 1, &Touch::finger);
            // The pair is handled once: the second finger finds itself here and is skipped. Only
            // the last hit changes, as these fingers press nothing.
            if (other != touches.end() && other != touch) mLastHit = HitTest((touch->position + other->position) / 2.f);
            continue;
        }

        mCurrent = *touch;
        mLastHit = HitTest(touch->position);
        if (touch->phase == TouchPhase::Began) {
            Begin();
        } else if (const auto press = mPresses.find(touch->finger); press != mPresses.end()) {
            // Movement goes first, because a finger can move and lift in the same frame, and the
            // drag must be complete before it ends.
            if (press->second.area && touch->delta != Vec2(0)) Move(press->second);
            if (touch->IsDown()) continue;
            // The area may have gone during the press; then the press is dropped without further
            // events.
            if (press->second.area) End(press->second);
            mPresses.erase(press);
        }
    }
}

void Pointer::Begin() {
    // No press is recorded for a touch that begins on nothing, so sliding onto a button later does
    // not press it.
    if (!mLastHit) return;
    mPresses[mCurrent.finger] = {mLastHit};
    Deliver(*mLastHit, &TouchListener::OnPress, mLastHit->onPress, true);
}

void Pointer::Move(Press& press) {
    TouchArea& area = *press.area;
    Vec2 delta = mCurrent.delta;
    if (!press.dragging) {
        // The first drag carries the whole way from the start, so the distance held back by the
        // slop is not lost. With a slop of 10, a finger at 6 is silent; at 14 it delivers 14, and
        // from then on the movement of each frame.
        delta = mCurrent.position - mCurrent.startPosition;
        if (glm::length(delta) <= TouchSlop()) return;
        press.dragging = true;
        Deliver(area, &TouchListener::OnDragStart, area.onDragStart);
    }
    Deliver(area, &TouchListener::OnDrag, area.onDrag, delta);
}

void Pointer::End(const Press& press) {
    TouchArea& area = *press.area;
    // With a slop of 10 pixels, a release up to 30 from the press still counts as near.
    const bool wobbled = glm::distance(mCurrent.position, mCurrent.startPosition) <= kWobble * TouchSlop();
    // A wobble forgives the finger, but it does not reach through a dialog that has opened meanwhile.
    const bool over = mLastHit == &area || (wobbled && area.IsRunning() && IsUncovered(area));
    if (press.dragging) Deliver(area, &TouchListener::OnDragEnd, area.onDragEnd);
    Deliver(area, &TouchListener::OnPress, area.onPress, false);
    // Dragging alone does not prevent the click; CancelClick does. A touch that finishes in a
    // phase other than Ended gets its release but no click.
    if (over && press.clicks && mCurrent.phase == TouchPhase::Ended) {
        Deliver(area, &TouchListener::OnClick, area.onClick);
    }
}

bool Pointer::IsUncovered(const TouchArea& area) const {
    const auto rect = area.ScreenRect();
    // The middle stands for the whole area: a dialog over it blocks the forgiven click.
    return rect && HitTest(rect->Center()) == &area;
}

}  // namespace lark
