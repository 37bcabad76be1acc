/*
 * Plays and stops sounds by resource name and takes the heroine out of her idling for single
 * clips. Starting a sound depends on the music setting. Both ways of playing a clip go through
 * Interrupt, which halts the idle player, starts the clip's voice and sets the speed, and leaves
 * the caller to start the animator. The one-time version can hand her back to the idle player,
 * while the loop leaves that player disabled.
 */
#include "core/GameGlobalDefs.h"

#include "core/GameMainController.h"
#include "core/anim/Voice.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/system/Log.h"

namespace lark {

namespace {

// Looked up on each call, not stored. The main controller and its character must exist by then.
SceneObject& Heroine() { return *GameMainController::SharedController()->SceneCharacterTrans(); }

ZimoRoleIdleAnimationPlayer& IdlePlayer() { return Heroine().GetOrAdd<ZimoRoleIdleAnimationPlayer>(); }

// Null for an empty reference, which the callers take as nothing to play. Her object must carry an
// Animator.
AnimationState* HerClip(const IdleAnimRef& animData) {
    return animData ? Heroine().Get<Animator>()->State(animData->AnimName) : nullptr;
}

// Takes her out of her idling for a clip that is not playing yet; otherwise answers none.
AnimationState* Interrupt(const IdleAnimRef& animData, float speed) {
    AnimationState* clip = HerClip(animData);
    // A repeated call during the clip gets null, so it neither restarts the clip nor sounds the
    // voice again.
    if (!clip || clip->playing) return nullptr;
    IdlePlayer().StopAnimation();
    IdlePlayer().SetEnabled(false);
    if (const auto& voice = animData->AnimAudioData) {
        GameGlobalDefs::PlayAudioSource(Heroine(), voice->AudioResourceName, voice->AudioIsLoop);
    }
    clip->speed = speed;
    return clip;
}

}  // namespace

void GameGlobalDefs::PlayAudioSource(SceneObject& object) {
    if (const auto source = object.Get<AudioSource>(); source && Settings_MusicIsOn()) source->Play();
}

void GameGlobalDefs::PlayAudioSource(SceneObject& object, const std::string& audioName, bool loop) {
    PlayAudioSource(object.GetOrAdd<AudioSource>(), audioName, loop);
}

void GameGlobalDefs::PlayAudioSource(AudioSource& source, const std::string& audioName, bool loop) {
    if (!Settings_MusicIsOn() || audioName.empty() || !source.Enabled()) return;
    if (HoldsClip(source, audioName)) {
        if (source.Loop() && loop) return;
        source.SetLoop(!source.Loop());
        if (source.Loop() && !source.IsPlaying()) source.Play();
    }
    const AudioClipRef clip = TryLoad<AudioClip>(audioName);
    if (!clip) return Log::Error("{} is missed.", audioName);
    if (!loop) return source.PlayOneShot(clip);
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
}

void GameGlobalDefs::StopAudioSource(SceneObject& object) {
    if (const auto source = object.Get<AudioSource>(); source && Settings_MusicIsOn()) source->Stop();
}

void GameGlobalDefs::StopAudioSource(SceneObject& object, const std::string& audioName) {
    if (const auto source = object.Get<AudioSource>()) StopAudioSource(*source, audioName);
}

void GameGlobalDefs::StopAudioSource(AudioSource& source, const std::string& audioName) {
    // Taking the clip away, not merely stopping it, means HoldsClip no longer matches, so the next
    // request for this loop loads and starts it afresh.
    if (source.IsPlaying() && HoldsClip(source, audioName)) source.SetClip(nullptr);
}

// The arguments are taken by value because the routine outlives the call that started it.
Routine GameGlobalDefs::PlayCharacterAnimationOnce(IdleAnimRef animData, float speed, bool switchAnim,
                                                   std::function<void()> action) {
    const AnimationState* clip = Interrupt(animData, speed);
    // The action is skipped as well, so a caller can't count on it when the clip was already
    // playing.
    if (!clip) co_return;
    Heroine().Get<Animator>()->Play(clip->name);
    co_await Seconds(CalcAnimationClipLength(animData, speed));
    if (switchAnim) {
        IdlePlayer().SetEnabled(true);
        IdlePlayer().SwitchAnimation(true);
    }
    if (action) action();
}

void GameGlobalDefs::PlayCharacterAnimationLoop(const IdleAnimRef& animData, float speed) {
    AnimationState* clip = Interrupt(animData, speed);
    if (!clip) return;
    clip->wrapMode = WrapMode::Loop;
    Heroine().Get<Animator>()->CrossFade(clip->name);
}

float GameGlobalDefs::CalcAnimationClipLength(const IdleAnimRef& animData, float speed) {
    const AnimationState* clip = HerClip(animData);
    // A clip of 3 seconds at speed 1.5 takes 2 seconds. The speed must be above 0.
    return clip ? clip->length / speed : 0;
}

}  // namespace lark
