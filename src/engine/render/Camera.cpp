/*
 * Finds enabled cameras through the roster and converts points between world, viewport and screen.
 * Screen functions only scale by PixelSize and pass on to the viewport ones, which go through view
 * space and HalfExtent. A change to HalfExtent must keep matching the perspective matrix in
 * Projection, or points and rays drift from the picture.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/Roster.h"
#include "engine/system/Application.h"

namespace lark {

Handle<Camera> Camera::Main() {
    for (Camera* camera : Shared<Roster<Camera>>().Members()) {
        if (camera->Object().Tag() == kMainTag) return camera;
    }
    return {};
}

std::vector<Handle<Camera>> Camera::All() {
    const auto& members = Shared<Roster<Camera>>().Members();
    std::vector<Handle<Camera>> all(members.begin(), members.end());
    // Cameras of equal depth keep their roster order, which also settles ForLayer's choice.
    std::ranges::stable_sort(all, {}, [](const Handle<Camera>& camera) { return camera->depth; });
    return all;
}

Handle<Camera> Camera::ForLayer(int layer) {
    for (const Handle<Camera>& camera : All()) {
        if (camera->cullingMask & MaskOf(layer)) return camera;
    }
    return {};
}

void Camera::OnEnable() { Shared<Roster<Camera>>().Join(this); }
void Camera::OnDisable() { Shared<Roster<Camera>>().Leave(this); }

// At least one pixel each way, so that Aspect and the divisions by this size never meet a 0.
Vec2 Camera::PixelSize() const { return glm::max(mCaptureSize.value_or(Shared<Application>().ScreenSize()), 1.f); }
int Camera::PixelWidth() const { return int(PixelSize().x); }
int Camera::PixelHeight() const { return int(PixelSize().y); }
float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Vec2 Camera::HalfExtent(float distance) const {
    // At distance 10 a field of view of 60 degrees gives 10 * tan(30°), about 5.77, for half the
    // height. An orthographic camera sees the same at any distance.
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

Mat4 Camera::WorldToView() const {
    // The transpose undoes a rotation only when no scale is mixed in, hence the scale of 1.
    Mat4 view = glm::transpose(Compose(Vec3(0), Object().Rotation(), Vec3(1)));
    // The fourth column is still (0, 0, 0, 1) while the right side is worked out, so this only
    // rotates the negated position.
    view[3] = view * Vec4(-Object().Position(), 1);
    return view;
}

Mat4 Camera::Projection() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    const Vec2 half = HalfExtent(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / PixelSize()); }

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Sideways way for each unit forward; 0 keeps orthographic rays parallel.
    const Vec2 slope = orthographic ? Vec2(0) : (point * 2.f - 1.f) * HalfExtent(1);
    // Distances along the ray count from the near plane, not from the camera.
    return {ViewportToWorldPoint({point, nearClip}), Object().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 view = WorldToView() * Vec4(world, 1);
    const Vec2 half = HalfExtent(view.z);
    // A point level with a perspective camera has no place in the view. Behind it `half` is
    // negative, which mirrors x and y, so check z before using them.
    if (half.y == 0) return {0, 0, view.z};
    return {Vec2(view) / half * .5f + .5f, view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / Vec3(PixelSize(), 1)); }

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 view((Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z);
    return Object().Position() + Object().Rotation() * view;
}

PropertySetter Camera::FindProperty(std::string_view name) {
    // The setter holds `this`, so it must not be called after the camera is gone. An unknown name
    // gives an empty setter.
    if (name == "fieldOfView") return [this](Vec4 value) { fieldOfView = value.x; };
    if (name == "orthographicSize") return [this](Vec4 value) { orthographicSize = value.x; };
    return {};
}

}  // namespace lark
