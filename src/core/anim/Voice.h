// A clip's sound on an object's own audio source, for characters and scenes alike.
#pragma once

#include "core/anim/ZimoRoleIdleAnimData.h"

namespace lark {

class AudioSource;
class SceneObject;

// Silent while the sound is switched off. A loop that is asked for again goes on; anything else starts over.
void PlayVoice(SceneObject& speaker, const std::optional<ZimoRoleIdleAnimAudioData>& voice);
// Leaves any other sound playing.
void StopVoice(SceneObject& speaker, const std::optional<ZimoRoleIdleAnimAudioData>& voice);

bool HoldsClip(const AudioSource& source, const std::string& name);

}  // namespace lark
