/*
 * Holds the global sound switch and purges unused assets over several frames, next to helpers for
 * picking, fitting, fading and child objects. The switch and the marker of a running purge sit in
 * one shared GlobalState; the other helpers keep nothing between calls. CleanUnusedAssets and
 * EaseUITexture are routines that wait for frames, so what they work on can change or vanish
 * between two steps.
 */
#include "core/ZimoGlobalDefs.h"

#include <malloc.h>

#include "engine/assets/Background.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/TextureWidget.h"

namespace lark {

namespace {

// One millisecond of each frame goes to the purge; at 60 frames a second a whole frame has about
// 16.7.
constexpr std::chrono::microseconds kPurgeSliceOfAFrame{1000};

struct GlobalState {
    bool musicIsOn = false;
    std::weak_ptr<bool> mAssetIsCleaning;  // held by the running purge, so one that is stopped blocks no other
};

// mallinfo2 counts large blocks that were mapped on their own in hblkhd and not in uordblks, so
// both are added. The result is signed because the caller subtracts two of them.
int64_t AllocatedBytes() {
    const auto heap = mallinfo2();
    return int64_t(heap.uordblks + heap.hblkhd);
}

// Solves origin.z + t * direction.z = z for t. From z -10 with direction.z 0.5, the plane z 0 is
// reached at t = 20. The ray must not run parallel to the plane, as direction.z is the divisor.
Vec3 PointAtZ(const Ray& ray, float z) { return ray.At((z - ray.origin.z) / ray.direction.z); }

Handle<SceneObject> FirstHit(const Ray& ray, LayerMask layerMask) {
    const auto hit = Raycast(ray, layerMask);
    return hit ? hit->object : nullptr;
}

}  // namespace

bool ZimoGlobalDefs::Settings_MusicIsOn() { return Shared<GlobalState>().musicIsOn; }

void ZimoGlobalDefs::SetSettings_MusicIsOn(bool on) { Shared<GlobalState>().musicIsOn = on; }

Routine ZimoGlobalDefs::CleanUnusedAssets(Resources::FreedMemory freed) {
    auto& running = Shared<GlobalState>().mAssetIsCleaning;
    if (!running.expired()) co_return;
    // The routine's own token is the only strong reference. It goes when the routine ends or is
    // destroyed, and the weak pointer then reads as expired.
    const auto token = std::make_shared<bool>();
    running = token;

    const float start = Time::Now();
    // Measured before the wait, so memory released by objects destroyed in this frame counts as
    // freed.
    const int64_t before = AllocatedBytes();
    // Objects destroyed in this frame hold their assets until it ends.
    co_await NextFrame();
    // A scene's worth of assets takes longer to free than a frame has.
    while (!Shared<Resources>().PurgeFor(kPurgeSliceOfAFrame)) co_await NextFrame();
    // Walking the heap takes as long again, and needs no frame at all.
    if (freed == Resources::FreedMemory::GivenBack) co_await InBackground(Resources::GiveBackFreedMemory);
    // Whatever the game allocated in the meantime is included, so the logged difference can be
    // negative.
    const int64_t after = AllocatedBytes();
    Log::Info("{}[{:.3f}]CleanUnusedAssets : {} - {} = {}", Time::Frame(), Time::Now() - start, before, after,
              before - after);
}

Vec3 ZimoGlobalDefs::GetWorldPos(const Camera& camera, Vec2 screenPos, float z) {
    return PointAtZ(camera.ScreenPointToRay(screenPos), z);
}

Vec3 ZimoGlobalDefs::GetWorldPosFromViewport(const Camera& camera, Vec2 viewportPos, float z) {
    return PointAtZ(camera.ViewportPointToRay(viewportPos), z);
}

Handle<SceneObject> ZimoGlobalDefs::PickObject(const Camera& camera, Vec2 screenPos, LayerMask layerMask) {
    return FirstHit(camera.ScreenPointToRay(screenPos), layerMask);
}

Handle<SceneObject> ZimoGlobalDefs::PickObjectFromViewport(const Camera& camera, Vec2 viewportPos,
                                                           LayerMask layerMask) {
    return FirstHit(camera.ViewportPointToRay(viewportPos), layerMask);
}

void ZimoGlobalDefs::NormalizeUITextureUVRect(TextureWidget& widget, bool useParentScale) {
    const SceneObject& object = widget.Object();
    const Vec3 scale =
        useParentScale && object.Parent() ? object.Parent()->WorldScale() * object.LocalScale() : object.WorldScale();
    // A mirrored widget has a negative scale; only its extent matters here.
    const Vec2 shown = glm::abs(Vec2(scale) * widget.size);
    if (!widget.texture || shown.x == 0 || shown.y == 0) return;

    // Compares the widget's shape with the texture's. A 200 x 100 widget with a square texture
    // gives 2 and shows the middle half of the height, {0, 0.25, 1, 0.5}. At 100 x 200 it gives
    // 0.5 and shows the middle half of the width, {0.25, 0, 0.5, 1}.
    const float ratio = shown.x / shown.y / (float(widget.texture->Width()) / float(widget.texture->Height()));
    widget.uvRect = ratio <= 1 ? Rect{(1 - ratio) / 2, 0, ratio, 1} : Rect{0, (1 - 1 / ratio) / 2, 1, 1 / ratio};
}

void ZimoGlobalDefs::AdjustTransformToFillCameraViewArea(SceneObject& object, const Camera& camera, float distance,
                                                         float fillRatio) {
    const int width = camera.PixelWidth(), height = camera.PixelHeight();
    object.SetPosition(camera.ScreenToWorldPoint(Vec3(width / 2, height / 2, distance)));
    object.SetRotation(camera.Object().Rotation());
    // Depends on the position set above. The field of view is in degrees, and pi / 360 turns it
    // into half the angle in radians: 60 degrees at distance 10 gives tan(30°) * 20, about 11.5
    // high, for a fillRatio of 1.
    const float away = glm::distance(object.Position(), camera.Object().Position());
    const float viewHeight = away * std::tan(camera.fieldOfView * kPi / 360) * 2 * fillRatio;
    // Set as a local scale, so it fits an object one unit in size whose parents are unscaled.
    object.SetLocalScale({viewHeight * float(width) / float(height), viewHeight, 1});
}

SceneObject& ZimoGlobalDefs::AddChild(const Handle<SceneObject>& parent, const std::string& name,
                                      const TemplateRef& prefab) {
    SceneObject& child = prefab ? prefab->Instantiate(parent) : parent ? parent->AddChild({}) : CreateObject();
    if (!name.empty()) child.SetName(name);
    // Without a parent nothing is reset, and a copy keeps the placement and layer of its template.
    if (parent)
        child.SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation).SetLocalScale(Vec3(1)).SetLayer(parent->Layer());
    return child;
}

SceneObject& ZimoGlobalDefs::AddChild(const Handle<SceneObject>& parent, const TemplateRef& prefab) {
    return AddChild(parent, {}, prefab);
}

float ZimoGlobalDefs::WrapAngle(float degrees) {
    // fmod keeps the sign and leaves less than one full turn, so a single correction is enough:
    // 270 becomes -90, -270 becomes 90 and 540 becomes 180.
    const float turn = std::fmod(degrees, 360.f);
    return turn > 180 ? turn - 360 : turn < -180 ? turn + 360 : turn;
}

// Zero matches only zero, neither a positive nor a negative number.
bool ZimoGlobalDefs::IsSameSign(float a, float b) { return (a < 0 && b < 0) || (a > 0 && b > 0) || (a == 0 && b == 0); }

Routine ZimoGlobalDefs::EaseUITexture(Handle<TextureWidget> widget, float duration, bool easingIn) {
    if (!widget) co_return;
    const float target = easingIn ? 1 : 0;
    // A material's colour takes precedence over the widget's own, both here and when writing back.
    Color color = widget->material ? widget->material->MainColor() : widget->color;
    for (float elapsed = 0; color.a != target;) {
        co_await EndOfFrame();
        // The widget may have been destroyed during the wait.
        if (!widget) co_return;
        elapsed += Time::Delta();
        // Blends from the current alpha, not from the first one, so the fade runs ahead of a
        // straight line. Fading in from 0 over 1 second in steps of 0.25 gives 0.25, 0.625, 0.906
        // and 1. The last step sets the target exactly, which ends the loop.
        color.a = elapsed < duration ? Lerp(color.a, target, elapsed / duration) : target;
        if (widget->material) {
            widget->material->SetMainColor(color);
        } else {
            widget->color = color;
        }
    }
}

void ZimoGlobalDefs::PlaySound(const std::string& name, float volume) {
    // Checked only at the start, so switching the sound off doesn't stop an effect that is already
    // playing.
    if (!Settings_MusicIsOn()) return;
    if (AudioClipRef clip = Load<AudioClip>(name)) Shared<Mixer>().PlayOneShot(std::move(clip), volume);
}

void ZimoGlobalDefs::EnableClickSounds(const Handle<SceneObject>& root, bool enabled) {
    if (!root) return;
    for (const auto& sound : root->GetAllInChildren<ClickSound>(Inactive::Include)) sound->SetEnabled(enabled);
}

}  // namespace lark
