/*
 * Drives the animators below its object through sets of idle clips, together with each clip's
 * sound and attached objects. Update polls whether the current clip still plays; when it doesn't,
 * it cleans up and SwitchAnimation asks the current set for another. Sets that run dry give way to
 * the queued ones. Nothing can play until the first frame has collected the targets, which
 * CanPlayAnimation checks.
 */
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"

#include "core/anim/Voice.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ObjectTemplate.h"

namespace lark {

void ZimoRoleIdleAnimationPlayer::UpdateAnimationDatas(IdleAnimSetRef animPlayerData, bool updateImmediately,
                                                       bool isSpecial) {
    if (!animPlayerData) return;
    // A set that may wait is still taken at once if no other is current, since nothing would ever
    // finish and fetch it from the queue.
    if (!updateImmediately && mCurrAnimPlayerData) return mAnimPlayerDatas.push_back(std::move(animPlayerData));

    // This has to come before the switch, because it needs mCurrAnimData to know which clip and
    // sound to stop.
    StopAnimation();
    mAnimPlayerDatas.clear();
    mCurrAnimPlayerData = std::move(animPlayerData);
    SwitchAnimation(isSpecial);
}

void ZimoRoleIdleAnimationPlayer::SwitchAnimation(bool isSpecial) {
    // Goes through the queue until a set yields a clip. If none does, both the current set and the
    // current clip end up empty, and Update rests until a new set arrives.
    while (mCurrAnimPlayerData) {
        mCurrAnimData = mCurrAnimPlayerData->NextAnimData(isSpecial);
        if (mCurrAnimData) return SwitchTargetAnimations();

        mCurrAnimPlayerData = nullptr;
        if (mAnimPlayerDatas.empty()) return;
        mCurrAnimPlayerData = mAnimPlayerDatas.front();
        mAnimPlayerDatas.pop_front();
    }
}

// The clip stays current after being stopped, which is how Update notices that it is no longer
// playing and moves on.
void ZimoRoleIdleAnimationPlayer::StopAnimation() {
    if (!CanPlayAnimation()) return;
    StopTargetAnimations(mCurrAnimData->AnimName);
    StopAnimAudio(mCurrAnimData->AnimAudioData);
    CleanAppendObjectFromTargets(true);
}

bool ZimoRoleIdleAnimationPlayer::AnimationIsPlaying() const {
    if (!CanPlayAnimation() || mCurrAnimData->AnimName.empty()) return false;
    // One animator still playing is enough, so the longest of the animations decides when the clip
    // is over.
    return std::ranges::any_of(*mAnimTargets, [this](const auto& target) {
        return target.second.TargetAnim && target.second.TargetAnim->IsPlaying(mCurrAnimData->AnimName);
    });
}

void ZimoRoleIdleAnimationPlayer::Update() {
    if (!CanPlayAnimation() || AnimationIsPlaying()) return;
    // Must precede the switch, which overwrites the list of copies. Their particles may fade out
    // while the next clip already runs.
    CleanAppendObjectFromTargets(false);
    SwitchAnimation(false);
}

void ZimoRoleIdleAnimationPlayer::UpdateAnimationTargets() {
    mAnimTargets.emplace();
    // Inactive objects count too, since a character's part may be hidden until a clip needs it.
    for (const auto& animator : Object().GetAllInChildren<Animator>(Inactive::Include)) {
        if (animator->States().empty()) continue;
        ZimoRoleIdleAnimTarget target{animator};
        animator->Object().Visit(
            [&](SceneObject& object) { target.TargetTransforms[object.Name()].emplace_back(object); },
            Inactive::Include);
        // Append targets look animators up by this name; of two with the same name, the first
        // found is kept.
        mAnimTargets->emplace(animator->Name(), std::move(target));
    }
}

void ZimoRoleIdleAnimationPlayer::SwitchTargetAnimations() {
    if (!CanPlayAnimation()) return;
    PlayTargetAnimations(mCurrAnimData->AnimName);
    PlayAnimAudio(mCurrAnimData->AnimAudioData);
    if (mCurrAnimData->AppendContents) AddAppendObjectToTargets(*mCurrAnimData->AppendContents);
}

void ZimoRoleIdleAnimationPlayer::PlayTargetAnimations(const std::string& animName) {
    // A clip without a name leaves the animators and their visibility as they are; it can still
    // bring a sound or attachments.
    if (animName.empty()) return;
    for (const auto& [name, target] : *mAnimTargets) {
        if (!target.TargetAnim) continue;
        // An object that takes part in only some clips shows exactly while one of those plays.
        AnimationState* state = target.TargetAnim->State(animName);
        target.TargetAnim->Object().SetActive(state != nullptr);
        if (!state) continue;
        state->wrapMode = WrapMode::Default;
        target.TargetAnim->Play(animName);
    }
}

void ZimoRoleIdleAnimationPlayer::StopTargetAnimations(const std::string& animName) {
    if (animName.empty()) return;
    for (const auto& [name, target] : *mAnimTargets) {
        if (target.TargetAnim && target.TargetAnim->State(animName)) target.TargetAnim->Stop(animName);
    }
}

void ZimoRoleIdleAnimationPlayer::PlayAnimAudio(const std::optional<ZimoRoleIdleAnimAudioData>& audio) {
    PlayVoice(Object(), audio);
}

void ZimoRoleIdleAnimationPlayer::StopAnimAudio(const std::optional<ZimoRoleIdleAnimAudioData>& audio) {
    StopVoice(Object(), audio);
}

void ZimoRoleIdleAnimationPlayer::AddAppendObjectToTargets(
    const std::vector<ZimoRoleIdleAnimAppendContentData>& contents) {
    // Forgets the handles without destroying anything, so the previous clip's copies must have
    // been cleaned up by now.
    mAppendedObjects.clear();
    for (const auto& content : contents) {
        const TemplateRef prefab = Load<ObjectTemplate>(content.ResourceName);
        if (!prefab) return;
        for (const auto& place : content.AppendTargets) {
            for (const auto& bone : FindBones(place)) mAppendedObjects.emplace_back(prefab->Instantiate(bone));
        }
    }
}

// Names that aren't found are skipped, and a name borne by several objects yields each of them:
// two called "hand" give two places for one entry.
std::vector<Handle<SceneObject>> ZimoRoleIdleAnimationPlayer::FindBones(
    const ZimoRoleIdleAnimAppendContentData::Target& place) const {
    std::vector<Handle<SceneObject>> bones;
    const auto target = mAnimTargets->find(place.animatedObject);
    if (target == mAnimTargets->end()) return bones;
    for (const std::string& name : place.bones) {
        const auto named = target->second.TargetTransforms.find(name);
        if (named == target->second.TargetTransforms.end()) continue;
        std::ranges::copy_if(named->second, std::back_inserter(bones), [](const auto& bone) { return bool(bone); });
    }
    return bones;
}

void ZimoRoleIdleAnimationPlayer::CleanAppendObjectFromTargets(bool immediately) {
    // Emptying the member first keeps a copy from being cleaned up twice.
    for (const auto& copy : std::exchange(mAppendedObjects, {})) {
        if (!copy) continue;
        const auto particles = copy->GetInChildren<ParticleSystem>();
        // Only a visible copy with particles is worth waiting for.
        if (immediately || !particles || !copy->ActiveInHierarchy()) {
            copy->Destroy();
        } else {
            // On the copy itself, which would be left behind if the character went away first.
            particles->Start(CleanAppendObjectWhenNotAlive(copy));
        }
    }
}

Routine ZimoRoleIdleAnimationPlayer::CleanAppendObjectWhenNotAlive(Handle<SceneObject> copy) {
    const auto systems = copy->GetAllInChildren<ParticleSystem>();
    // Detached, it stays where it is instead of being carried along by the next clip.
    copy->SetParent(nullptr);
    // A looping system would stay alive forever, and the wait below would never end.
    for (const auto& system : systems) system->settings.loop = false;
    do {
        co_await EndOfFrame();
    } while (std::ranges::any_of(systems, [](const auto& system) { return system && system->IsAlive(); }));
    if (copy) copy->Destroy();
}

}  // namespace lark
