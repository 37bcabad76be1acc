// Bakes written clips into the engine's, keeping only the keys that straight lines cannot stand in for.
#pragma once

#include "bake/doll/rig/DollPose.h"
#include "bake/motion/Choreography.h"
#include "engine/anim/AnimationClip.h"

namespace lark::bake {

// Her bones in each of Frames(clip.Seconds()).
std::vector<LocalPose> PosesOf(const Phrase& clip);

// All have the same tracks, so none leaves a bone where another put it. What no clip moves has no track.
std::vector<std::shared_ptr<AnimationClip>> BakeClips(const std::vector<Phrase>& clips);

}  // namespace lark::bake
