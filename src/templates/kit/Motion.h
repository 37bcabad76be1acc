// How things come, go and idle. All of it starts from the object's present pose, so place the object first.
#pragma once

#include "core/widgets/ZimoUITransitionPlayer.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Build.h"

namespace lark {

// Endless gentle motion; `seconds` is one way.
void Breathe(SceneObject& object, float growth = .06f, float seconds = .9f);
void Sway(SceneObject& object, float degrees = 3, float seconds = 1.6f);
void Drift(SceneObject& object, Vec2 distance, float seconds = 1.4f);
void Spin(SceneObject& object, float secondsPerTurn = 24);

// An event that plays a sound, for the clips of an object with a GameUIAnimationScound.
AnimationEvent SoundAt(float time, std::string sound);

// A transition player with these two clips, on unscaled time. It names them and ends them with their events.
ZimoUITransitionPlayer& AddTransition(SceneObject& object, AnimationClip appear, AnimationClip disappear);

// The object waits `away` from its place and slides in when it appears. With `evade`, a GameSceneContentAutoEvade on
// it moves the scene aside by that much of the screen meanwhile.
ZimoUITransitionPlayer& MakeSliding(SceneObject& object, Vec2 away, Vec2 evade = Vec2(0));

// The object's child of that name waits at no size and bounces up when the object appears.
ZimoUITransitionPlayer& MakeBouncing(SceneObject& object, const std::string& child);

}  // namespace lark
