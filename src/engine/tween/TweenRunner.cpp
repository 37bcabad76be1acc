/*
 * Takes each tween through its delay, its begin function, its eased steps and its completion, once
 * per Phase::Tweens. An empty object handle is the mark of a finished tween, and callbacks may
 * cause it at any point. Step erases finished entries only after its pass, so no tween is
 * destroyed while its own functions run.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/scene/World.h"

namespace lark {
namespace {

// Keeps the sum of many frames' lengths from missing the end by a rounding error.
constexpr float kEndTolerance = 1e-4f;

void Complete(RunningTween& tween) {
    const TweenOptions& options = tween.options;
    // Emptied before the callbacks, so that they no longer find this tween running. If show
    // stopped the tween, the handle is already empty and no completion follows.
    const Handle<SceneObject> object = std::exchange(tween.object, {});
    if (!object) return;
    if (options.onComplete) options.onComplete();
    if (!options.completeMessage.empty()) {
        (options.completeTarget ? options.completeTarget : object)->SendMessage(options.completeMessage);
    }
}

void Advance(RunningTween& tween) {
    const TweenOptions& options = tween.options;
    tween.elapsed += options.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (tween.elapsed < options.delay) return;
    if (!tween.show) tween.show = tween.begin();

    // A length of zero counts as one full lap, so a single tween ends on its first step after the
    // delay.
    const float laps = options.seconds > 0 ? (tween.elapsed - options.delay) / options.seconds : 1;
    const bool over = options.loop == TweenOptions::Loop::Once && laps >= 1 - kEndTolerance;
    // For PingPong, 1.25 laps give 1 - |1.25 - 1| = 0.75, a quarter of the way back.
    const float t = options.loop == TweenOptions::Loop::PingPong ? 1 - std::abs(Repeat(laps, 2) - 1) : Repeat(laps, 1);
    // The last step shows exactly 1, since one full lap would wrap round to 0.
    tween.show(over ? 1 : Eased(options.ease, t));
    if (tween.object && options.lookAt) tween.object->LookAt(options.lookAt->Position());
    if (over) Complete(tween);
}

}  // namespace

TweenRunner::TweenRunner() { World::Current().On(Phase::Tweens).Subscribe(this, &TweenRunner::Step); }

void TweenRunner::Start(RunningTween tween) {
    // Value tweens may run side by side; of the other kinds, the newcomer ends the earlier one
    // without its completion.
    if (tween.kind != RunningTween::Kind::Value) {
        ForEachOf(*tween.object, [&](RunningTween& earlier) {
            if (earlier.kind == tween.kind) earlier.object = nullptr;
        });
    }
    mTweens.push_back(std::move(tween));
}

// A tween that starts meanwhile waits for the next frame.
void TweenRunner::Step() {
    auto tween = mTweens.begin();
    for (size_t left = mTweens.size(); left > 0; --left, ++tween) {
        if (tween->object && tween->object->ActiveInHierarchy() && !tween->paused) {
            World::Current().Guard([&] { Advance(*tween); });
        }
    }
    mTweens.remove_if([](const RunningTween& running) { return !running.object; });
}

}  // namespace lark
