/*
 * Runs a list of flow clips in order, moving roles, a focus point and the camera together. For
 * each clip it draws random steps, lets a routine play them one by one, and sends camera followers
 * travelling for their total length. The camera itself never moves by its own means: it hangs on
 * one follower, which looks at the focus. Finished or stopped, a clip passes through
 * OnAnimFlowFocusFollowCompleted, which tears it down before AnimFlowPlayNextClip starts another
 * or ends the flow.
 */
#include "core/anim/ZimoSceneRoleAnimationFlowController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace lark {

void ZimoSceneRoleAnimationFlowController::AnimFlowPlay(std::vector<ZimoAnimationFlowRole> roles, Handle<Camera> camera,
                                                        AnimFlow clips, bool, bool, std::function<void()> onEnd,
                                                        std::function<void(bool)> onClipChanged) {
    // A flow still running ends first, its end callback included. This also gives the camera back
    // its own parent, which is read below; otherwise a follower would be remembered instead.
    AnimFlowStop();
    mAnimFlowRoles = std::move(roles);
    mCamera = camera;
    mCameraOriginParent = camera->Object().Parent();
    mAnimFlowClipInfoSequences = std::move(clips);
    mOnEndAction = std::move(onEnd);
    mOnClipChangedAction = std::move(onClipChanged);
    mAnimFlowIsPaused = false;
    // The first advance makes this 0. An empty list therefore ends at once and still calls onEnd.
    mCurrAnimFlowClipIndex = -1;
    mFocusFollower = CreateObject("anim_flow_focus_follower").SetActive(false);
    AnimFlowPlayNextClip();
}

void ZimoSceneRoleAnimationFlowController::AnimFlowStop() {
    if (!mAnimFlowIsRunning) return;
    for (const auto& role : mAnimFlowRoles) {
        if (role.RoleAnimation()) role.RoleAnimation()->Stop();
    }
    // Puts the index past the last clip, so that the teardown's advance goes to the ending instead
    // of the next clip.
    mCurrAnimFlowClipIndex = int(mAnimFlowClipInfoSequences.size());
    OnAnimFlowFocusFollowCompleted();
}

void ZimoSceneRoleAnimationFlowController::AnimFlowPause(bool isPaused) {
    if (!mAnimFlowIsRunning || std::exchange(mAnimFlowIsPaused, isPaused) == isPaused) return;
    // Three things have to halt: the role clips through their speed, the paths through their
    // tweens, and the routines, which look at mAnimFlowIsPaused themselves.
    for (size_t role = 0; role < mAnimFlowRoles.size(); ++role) {
        if (AnimationState* clip = RoleClip(role, mCurrRoleAnimNames)) clip->speed = isPaused ? 0 : 1;
    }
    for (const auto& follower : Followers()) (isPaused ? Tween::Pause : Tween::Resume)(*follower);
}

void ZimoSceneRoleAnimationFlowController::AnimFlowSwitchCamera() {
    const int count = int(mCameraFollowers.size());
    // Wraps round: with three followers, 2 is followed by (2 + 1) % 3 = 0.
    if (count >= 2) AnimFlowAttachCameraToFollower((mCurrVisibleCameraIndex + 1) % count);
}

void ZimoSceneRoleAnimationFlowController::OnAnimFlowFocusFollowCompleted() {
    // Comes first, since it works only while the flow is running and needs the current clip names
    // to set their speeds back to 1.
    AnimFlowPause(false);
    StopAllRoutines();
    for (const auto& follower : Followers()) Tween::Stop(*follower);
    mAnimFlowIsRunning = false;
    // The camera must be off its follower before that is destroyed or reused.
    if (mCamera) mCamera->Object().SetParent(mCameraOriginParent);
    mCurrVisibleCameraIndex = -1;
    mCurrRoleAnimNames.clear();
    // Has to be last: the next clip starts new routines and tweens, which the steps above would
    // stop.
    AnimFlowPlayNextClip();
}

void ZimoSceneRoleAnimationFlowController::AnimFlowPlayNextClip() {
    if (++mCurrAnimFlowClipIndex < int(mAnimFlowClipInfoSequences.size())) {
        return AnimFlowPlayClip(mAnimFlowClipInfoSequences[mCurrAnimFlowClipIndex]);
    }
    for (const auto& follower : Followers()) follower->Destroy();
    mCameraFollowers.clear();
    // The callback is taken out before it is called, so it runs once and may itself start a new
    // flow without its own callback being lost.
    if (const auto onEnd = std::exchange(mOnEndAction, {})) onEnd();
}

void ZimoSceneRoleAnimationFlowController::AnimFlowPlayClip(const ZimoSceneRoleAnimFlowClipInfo& clip) {
    mAnimFlowIsRunning = true;
    // Drawn in advance, because the cameras need the total: steps of 2, 3 and 2 seconds make them
    // travel for 7.
    const std::vector<Step> steps = DrawSteps(clip);
    float duration = 0;
    for (const Step& step : steps) duration += step.Length;
    Start(AnimFlowPlayRoleAnimations(steps));

    KeepCameraFollowers(clip.CameraFollowInfos.size());
    for (size_t i = 0; i < mCameraFollowers.size(); ++i) {
        AnimFlowLaunchFollower(*mCameraFollowers[i], clip.CameraFollowInfos[i], duration, mFocusFollower);
    }
    if (!mCameraFollowers.empty()) AnimFlowAttachCameraToFollower(Random::Int(0, int(mCameraFollowers.size())));
    // Tells the listener whether there is a second camera to switch to.
    if (mOnClipChangedAction) mOnClipChangedAction(mCameraFollowers.size() >= 2);
}

std::vector<ZimoSceneRoleAnimClipInfo> ZimoSceneRoleAnimationFlowController::DrawSteps(
    const ZimoSceneRoleAnimFlowClipInfo& clip) const {
    std::vector<Step> steps(std::max(clip.RoleAnimationRandomPlayCount(), 1));
    for (Step& step : steps) {
        step = Random::Pick(clip.RoleAnimationInfos);
        for (size_t role = 0; role < mAnimFlowRoles.size(); ++role) {
            // A step lasts at least as long as its longest clip: a Length of 1 with clips of 2.5
            // and 4 seconds becomes 4. The change is made to a copy, so the description keeps its
            // own value.
            if (const AnimationState* state = RoleClip(role, step.Animations))
                step.Length = std::max(step.Length, state->length);
        }
    }
    return steps;
}

// A flow clip lasts for all of its steps, as long as its cameras travel.
Routine ZimoSceneRoleAnimationFlowController::AnimFlowPlayRoleAnimations(std::vector<Step> steps) {
    for (const Step& step : steps) {
        // Kept for AnimFlowPause, which must find the clips that are playing now.
        mCurrRoleAnimNames = step.Animations;
        for (size_t role = 0; role < mAnimFlowRoles.size(); ++role) {
            const AnimationState* clip = RoleClip(role, step.Animations);
            // A role without a clip in this step is left as it is, visible or not.
            if (!clip) continue;
            mAnimFlowRoles[role].RoleObject()->SetActive(true);
            mAnimFlowRoles[role].RoleAnimation()->Play(clip->name);
        }
        AnimFlowLaunchFollower(*mFocusFollower, step.FocusFollowInfo, step.Length, nullptr);

        float elapsed = 0;
        do {
            co_await EndOfFrame();
            // Paused frames don't count, which keeps the step in time with its halted clips and
            // tweens.
            if (!mAnimFlowIsPaused) elapsed += Time::Delta();
        } while (elapsed < step.Length);

        for (size_t role = 0; role < mAnimFlowRoles.size(); ++role) {
            if (const AnimationState* clip = RoleClip(role, step.Animations))
                mAnimFlowRoles[role].RoleAnimation()->Stop(clip->name);
        }
    }
    OnAnimFlowFocusFollowCompleted();
}

AnimationState* ZimoSceneRoleAnimationFlowController::RoleClip(size_t role,
                                                               const std::vector<std::string>& names) const {
    const auto& animator = mAnimFlowRoles[role].RoleAnimation();
    // The names may be fewer than the roles; those beyond the end have no clip, just like those
    // with an empty name.
    return animator && role < names.size() && !names[role].empty() ? animator->State(names[role]) : nullptr;
}

// Followers are reused from clip to clip, and only the difference is destroyed or created: going
// from one to three adds those numbered 1 and 2.
void ZimoSceneRoleAnimationFlowController::KeepCameraFollowers(size_t count) {
    for (; mCameraFollowers.size() > count; mCameraFollowers.pop_back()) {
        if (mCameraFollowers.back()) mCameraFollowers.back()->Destroy();
    }
    while (mCameraFollowers.size() < count) {
        mCameraFollowers.emplace_back(
            CreateObject("anim_flow_camera_follower_" + std::to_string(mCameraFollowers.size())));
    }
}

void ZimoSceneRoleAnimationFlowController::AnimFlowAttachCameraToFollower(int index) {
    mCurrVisibleCameraIndex = index;
    mCamera->Object().SetParent(mCameraFollowers[index]);
    // Clears the pose left over from the previous parent, so that the camera sees exactly from the
    // follower.
    mCamera->Object().SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation);
}

// Without usable info, be it missing, an unknown path or a role that isn't there, the follower
// just stays where it is.
void ZimoSceneRoleAnimationFlowController::AnimFlowLaunchFollower(SceneObject& follower, const FollowInfoRef& info,
                                                                  float duration, Handle<SceneObject> lookTarget) {
    follower.SetActive(true);
    // An earlier clip may have left it on a bone.
    follower.SetParent(nullptr);
    if (const auto* byPath = dynamic_cast<ZimoSceneRoleAnimFlowFollowInfoByPath*>(info.get())) {
        const std::vector<Vec3> path = TweenPath::Find(byPath->FollowPath);
        if (path.empty()) return;
        follower.SetPosition(path.front());
        // Aims it now, so that its first picture is right before the tween has moved it.
        if (lookTarget) follower.LookAt(lookTarget->Position());
        Tween::MoveAlong(follower, path, {.seconds = duration, .ease = byPath->FollowEasyType, .lookAt = lookTarget});
    } else if (const auto* byRole = dynamic_cast<ZimoSceneRoleAnimFlowFollowInfoByRole*>(info.get())) {
        const auto role = std::ranges::find_if(mAnimFlowRoles, [&](const ZimoAnimationFlowRole& each) {
            return each.RoleObject() && each.RoleObject()->Name() == byRole->FollowRole;
        });
        if (role == mAnimFlowRoles.end() || !role->RoleBone()) return;
        Start(AnimFlowLaunchRoleFollower(follower, role->RoleBone(), byRole->FollowOffset, byRole->IsLocal, duration,
                                         lookTarget));
    }
}

Routine ZimoSceneRoleAnimationFlowController::AnimFlowLaunchRoleFollower(Handle<SceneObject> follower,
                                                                         Handle<SceneObject> bone, Vec3 offset,
                                                                         bool isLocal, float duration,
                                                                         Handle<SceneObject> lookTarget) {
    // As a child it is carried by the bone, and the offset counts in the bone's own space.
    // Otherwise the loop adds the offset in world space: a bone at (2, 1, 3) with (0, 1, 0) gives
    // (2, 2, 3), however the bone is turned.
    if (isLocal) follower->SetParent(bone);
    follower->SetLocalPosition(offset).SetLocalRotation(kNoRotation);
    // The first pass places it without waiting, and the time is checked only after placing, so the
    // final position is reached too. Losing the bone ends the following early.
    for (float elapsed = 0; bone; elapsed += Time::Delta()) {
        if (!isLocal) follower->SetPosition(bone->Position() + offset);
        if (lookTarget) follower->LookAt(lookTarget->Position());
        if (elapsed >= duration) break;
        do {
            co_await EndOfFrame();
        } while (mAnimFlowIsPaused);
    }
}

std::vector<Handle<SceneObject>> ZimoSceneRoleAnimationFlowController::Followers() const {
    std::vector<Handle<SceneObject>> followers = mCameraFollowers;
    followers.push_back(mFocusFollower);
    // Destroyed followers are dropped, so callers can use each handle without checking it.
    std::erase(followers, nullptr);
    return followers;
}

}  // namespace lark
