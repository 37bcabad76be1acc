/*
 * Moves and scales the content's root and turns the figure, frame by frame, until they match a
 * target. Run first calls Stop, which raises a counter; a routine that wakes to a different count
 * ends, so only the latest one moves anything. The root's x is left alone throughout.
 */
#include "dress/scene/SceneContentFocus.h"

#include "core/ZimoGlobalDefs.h"

namespace lark {
namespace {

// Adds up distance, scaling and turning: a turn of 135 degrees alone gives 1.5 seconds. However
// short or long the way, the result stays between 1 and 2.
float DurationFor(const SceneObject& root, float angle, const FocusTarget& target) {
    const Vec3 position = root.LocalPosition();
    const float way = .25f * glm::distance(Vec3(position.x, target.position.y, target.position.z), position) +
                      glm::distance(target.scale, root.LocalScale()) +
                      std::abs(ZimoGlobalDefs::WrapAngle(target.angle - angle)) / 90;
    return std::clamp(way, 1.f, 2.f);
}

}  // namespace

Routine SceneContentFocus::Run(Handle<SceneObject> root, Handle<SceneObject> figure, FocusTarget target, float duration,
                               std::function<void()> afterStep) {
    Stop();
    if (!root || !figure) co_return;
    const int run = mLatestRun;
    mContentIsFocusing = true;

    float angle = ZimoGlobalDefs::WrapAngle(figure->LocalEuler().y);
    target.angle = ZimoGlobalDefs::WrapAngle(target.angle);
    if (duration < 0) duration = DurationFor(*root, angle, target);

    for (float elapsed = Time::Delta(); root && figure; elapsed += Time::Delta()) {
        // Each step covers a growing share of what is left, and the last one all of it.
        const float share = elapsed < duration ? elapsed / duration : 1;
        const Vec3 position = root->LocalPosition(), euler = figure->LocalEuler();
        root->SetLocalPosition(Lerp(position, {position.x, target.position.y, target.position.z}, share));
        root->SetLocalScale(share < 1 ? Lerp(root->LocalScale(), target.scale, share) : target.scale);
        angle = Lerp(angle, target.angle, share);
        figure->SetLocalEuler({euler.x, angle, euler.z});
        if (afterStep) afterStep();
        if (share >= 1) break;

        co_await NextFrame();
        // Leaves without touching mContentIsFocusing, which may by now belong to a newer run.
        if (run != mLatestRun) co_return;
    }
    mContentIsFocusing = false;
}

void SceneContentFocus::Stop() {
    ++mLatestRun;
    mContentIsFocusing = false;
}

}  // namespace lark
