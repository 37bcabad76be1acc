// Plays a scripted flow: roles act while the camera rides one of several followers, all turned to a travelling focus.
#pragma once

#include "core/anim/ZimoAnimationFlowRole.h"
#include "core/anim/ZimoSceneRoleAnimFlowClipInfo.h"

namespace lark {

class Camera;

class ZimoSceneRoleAnimationFlowController : public Component {
public:
    // The second callback hears, for each clip, whether there is more than one camera to switch between. The two
    // easing flags change nothing that can be seen.
    void AnimFlowPlay(std::vector<ZimoAnimationFlowRole> roles, Handle<Camera> camera, AnimFlow clips,
                      bool easingOnStart, bool easingOnEnd, std::function<void()> onEnd = {},
                      std::function<void(bool)> onClipChanged = {});
    void AnimFlowStop();
    void AnimFlowPause(bool isPaused);
    void AnimFlowSwitchCamera();
    void OnAnimFlowFocusFollowCompleted();

protected:
    void OnDestroy() override { AnimFlowStop(); }

private:
    using Step = ZimoSceneRoleAnimClipInfo;

    void AnimFlowPlayNextClip();
    void AnimFlowPlayClip(const ZimoSceneRoleAnimFlowClipInfo& clip);
    std::vector<Step> DrawSteps(const ZimoSceneRoleAnimFlowClipInfo& clip) const;
    Routine AnimFlowPlayRoleAnimations(std::vector<Step> steps);
    AnimationState* RoleClip(size_t role, const std::vector<std::string>& names) const;
    void KeepCameraFollowers(size_t count);
    void AnimFlowAttachCameraToFollower(int index);
    void AnimFlowLaunchFollower(SceneObject& follower, const FollowInfoRef& info, float duration,
                                Handle<SceneObject> lookTarget);
    Routine AnimFlowLaunchRoleFollower(Handle<SceneObject> follower, Handle<SceneObject> bone, Vec3 offset,
                                       bool isLocal, float duration, Handle<SceneObject> lookTarget);
    std::vector<Handle<SceneObject>> Followers() const;

    std::vector<ZimoAnimationFlowRole> mAnimFlowRoles;
    Handle<Camera> mCamera;
    Handle<SceneObject> mCameraOriginParent;
    AnimFlow mAnimFlowClipInfoSequences;
    std::function<void()> mOnEndAction;
    std::function<void(bool)> mOnClipChangedAction;
    bool mAnimFlowIsRunning = false, mAnimFlowIsPaused = false;
    int mCurrAnimFlowClipIndex = -1;
    Handle<SceneObject> mFocusFollower;
    std::vector<Handle<SceneObject>> mCameraFollowers;
    int mCurrVisibleCameraIndex = -1;
    std::vector<std::string> mCurrRoleAnimNames;
};

}  // namespace lark
