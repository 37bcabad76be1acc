/*
 * Turns each request into a RunningTween for the shared TweenRunner, in two stages: a begin
 * function, called once the delay is over, reads the starting value and returns the show function,
 * which then gets the eased amount at each step. MoveUpdate and LookUpdate bypass the runner and
 * move the object once per call. Stop, Pause, Resume and IsRunning visit the object's tweens of
 * every kind.
 */
#include "engine/tween/Tween.h"

#include "engine/math/Motion.h"
#include "engine/tween/TweenRunner.h"

namespace lark {
namespace {

using Kind = RunningTween::Kind;

Vec3 PositionOf(const SceneObject& object, bool local) { return local ? object.LocalPosition() : object.Position(); }

void Place(SceneObject& object, bool local, Vec3 position) {
    local ? object.SetLocalPosition(position) : object.SetPosition(position);
}

// A Catmull-Rom curve that spends the same time on each stretch.
Vec3 PointAlong(const std::vector<Vec3>& path, float amount) {
    // With five points, last is 4; an amount of 0.6 becomes 2.4, so i is 2 and t is 0.4. The path
    // must hold at least one point.
    const int last = int(path.size()) - 1;
    if (last == 0 || amount == 1) return path.back();
    // The clamp keeps i + 1 inside the path. An easing that overshoots 0..1 thus gives a t outside
    // 0..1 and runs on past the end stretch.
    const int i = std::clamp(int(amount * float(last)), 0, last - 1);
    const float t = amount * float(last) - float(i);
    const Vec3 b = path[i], c = path[i + 1];
    // At either end the missing neighbour is the mirror image of the next point, so the curve sets
    // out and arrives along the straight line between the end points.
    const Vec3 a = i > 0 ? path[i - 1] : 2.f * b - c;
    const Vec3 d = i + 1 < last ? path[i + 2] : 2.f * c - b;
    return b + .5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

void Start(SceneObject& object, Kind kind, TweenOptions options, std::function<RunningTween::Show()> begin) {
    Shared<TweenRunner>().Start({object, kind, std::move(options), std::move(begin)});
}

// The share of the remaining way to cover in this frame. A lag of zero or less gives 1, a jump to
// the target, and avoids the division.
float FollowingShare(float lagSeconds) { return lagSeconds > 0 ? Approach(Time::Delta() / lagSeconds) : 1; }

}  // namespace

void Tween::MoveTo(SceneObject& object, Vec3 position, TweenOptions options) {
    // Read before options is moved away.
    const bool local = options.local;
    // The lambdas hold a bare reference; they rely on the runner to call them only while its
    // handle to the object is set.
    Start(object, Kind::Move, std::move(options), [=, &object] {
        const Vec3 from = PositionOf(object, local);
        return [=, &object](float amount) { Place(object, local, glm::mix(from, position, amount)); };
    });
}

void Tween::MoveFrom(SceneObject& object, Vec3 position, TweenOptions options) {
    const Vec3 home = PositionOf(object, options.local);
    // Placed at once, not after the delay, so the object waits at the given position. Its home is
    // wherever it stood at this call, even midway through another move.
    Place(object, options.local, position);
    MoveTo(object, home, std::move(options));
}

void Tween::MoveAlong(SceneObject& object, std::vector<Vec3> path, TweenOptions options) {
    const bool local = options.local;
    // Gives PointAlong its one point; the tween then holds the object where it was at this call.
    if (path.empty()) path.push_back(PositionOf(object, local));
    Start(object, Kind::Move, std::move(options),
          [=, &object] { return [=, &object](float amount) { Place(object, local, PointAlong(path, amount)); }; });
}

void Tween::ScaleTo(SceneObject& object, Vec3 scale, TweenOptions options) {
    Start(object, Kind::Scale, std::move(options), [=, &object] {
        const Vec3 from = object.LocalScale();
        return [=, &object](float amount) { object.SetLocalScale(glm::mix(from, scale, amount)); };
    });
}

void Tween::ScaleFrom(SceneObject& object, Vec3 scale, TweenOptions options) {
    const Vec3 home = object.LocalScale();
    object.SetLocalScale(scale);
    ScaleTo(object, home, std::move(options));
}

void Tween::RotateTo(SceneObject& object, Vec3 euler, TweenOptions options) {
    const bool local = options.local;
    Start(object, Kind::Rotate, std::move(options), [=, &object] {
        const Vec3 from = local ? object.LocalEuler() : object.Euler();
        return [=, &object](float amount) {
            // Adds a turn to the start instead of mixing the angles, which from 350 to 10 degrees
            // would pass through 180.
            const Vec3 angles = from + ShortestTurn(from, euler) * amount;
            local ? object.SetLocalEuler(angles) : object.SetEuler(angles);
        };
    });
}

// The object only governs when and how long the tween runs; what it changes is up to apply.
void Tween::Value(SceneObject& object, float from, float to, std::function<void(float)> apply, TweenOptions options) {
    Start(object, Kind::Value, std::move(options),
          [=] { return [=](float amount) { apply(glm::mix(from, to, amount)); }; });
}

void Tween::MoveUpdate(SceneObject& object, Vec3 position, float seconds) {
    object.SetPosition(Lerp(object.Position(), position, FollowingShare(seconds)));
}

void Tween::LookUpdate(SceneObject& object, Vec3 target, float seconds) {
    object.SetRotation(Slerp(object.Rotation(), LookRotation(target - object.Position()), FollowingShare(seconds)));
}

void Tween::Stop(SceneObject& object) {
    // An empty handle marks the tween as over without calling its completion. The list itself
    // stays untouched until the runner's next step, so a tween's own callback may call this.
    Shared<TweenRunner>().ForEachOf(object, [](RunningTween& tween) { tween.object = nullptr; });
}

void Tween::Pause(SceneObject& object) {
    Shared<TweenRunner>().ForEachOf(object, [](RunningTween& tween) { tween.paused = true; });
}

void Tween::Resume(SceneObject& object) {
    Shared<TweenRunner>().ForEachOf(object, [](RunningTween& tween) { tween.paused = false; });
}

bool Tween::IsRunning(const SceneObject& object) {
    // Paused tweens and those still in their delay count as running.
    bool running = false;
    Shared<TweenRunner>().ForEachOf(object, [&](RunningTween&) { running = true; });
    return running;
}

std::vector<Vec3> TweenPath::Find(const std::string& name) {
    for (const auto& path : FindComponents<TweenPath>()) {
        if (path->Enabled() && path->pathName == name) return path->points;
    }
    return {};
}

}  // namespace lark
