// Keeps the character on its object alive: whenever a clip ends, it plays the next of its set. Disable it to hold her.
#pragma once

#include <deque>
#include <map>

#include "core/anim/ZimoRoleIdleAnimPlayerData.h"
#include "engine/scene/Component.h"

namespace lark {

class Animator;

// One animated object under the player.
struct ZimoRoleIdleAnimTarget {
    Handle<Animator> TargetAnim;
    std::map<std::string, std::vector<Handle<SceneObject>>> TargetTransforms;
};

class ZimoRoleIdleAnimationPlayer : public Component {
public:
    // At once, or when the sets before it have run dry.
    void UpdateAnimationDatas(IdleAnimSetRef animPlayerData, bool updateImmediately, bool isSpecial);
    void SwitchAnimation(bool isSpecial);
    // An enabled player goes on with the next clip in the next frame.
    void StopAnimation();
    bool CanPlayAnimation() const { return mAnimTargets && mCurrAnimData; }
    bool AnimationIsPlaying() const;

protected:
    void OnFirstFrame() override { UpdateAnimationTargets(); }
    void Update() override;
    void OnDestroy() override { CleanAppendObjectFromTargets(true); }

private:
    void UpdateAnimationTargets();
    void SwitchTargetAnimations();
    void PlayTargetAnimations(const std::string& animName);
    void StopTargetAnimations(const std::string& animName);
    void PlayAnimAudio(const std::optional<ZimoRoleIdleAnimAudioData>& audio);
    void StopAnimAudio(const std::optional<ZimoRoleIdleAnimAudioData>& audio);
    void AddAppendObjectToTargets(const std::vector<ZimoRoleIdleAnimAppendContentData>& contents);
    std::vector<Handle<SceneObject>> FindBones(const ZimoRoleIdleAnimAppendContentData::Target& place) const;
    void CleanAppendObjectFromTargets(bool immediately);
    static Routine CleanAppendObjectWhenNotAlive(Handle<SceneObject> copy);

    std::deque<IdleAnimSetRef> mAnimPlayerDatas;
    IdleAnimSetRef mCurrAnimPlayerData;
    IdleAnimRef mCurrAnimData;
    std::optional<std::map<std::string, ZimoRoleIdleAnimTarget>> mAnimTargets;  // from the first frame on
    std::vector<Handle<SceneObject>> mAppendedObjects;
};

}  // namespace lark
