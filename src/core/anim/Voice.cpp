/*
 * Plays and stops one named clip on the speaker's audio source, using the clip's name to tell
 * whether the source already holds it.
 */
#include "core/anim/Voice.h"

#include "core/ZimoGlobalDefs.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"

namespace lark {

void PlayVoice(SceneObject& speaker, const std::optional<ZimoRoleIdleAnimAudioData>& voice) {
    if (!ZimoGlobalDefs::Settings_MusicIsOn()) return;
    auto& source = speaker.GetOrAdd<AudioSource>();
    if (!voice || !source.Enabled() || voice->AudioResourceName.empty()) return;
    // Restarting a loop that is already there would make it audibly jump back to its beginning.
    if (HoldsClip(source, voice->AudioResourceName) && source.Loop() && voice->AudioIsLoop) return;

    source.Stop();
    source.SetClip(Load<AudioClip>(voice->AudioResourceName));
    if (!source.Clip()) return;
    source.SetLoop(voice->AudioIsLoop);
    source.Play();
}

void StopVoice(SceneObject& speaker, const std::optional<ZimoRoleIdleAnimAudioData>& voice) {
    const auto source = speaker.Get<AudioSource>();
    if (!source || !voice || !source->IsPlaying() || !HoldsClip(*source, voice->AudioResourceName)) return;
    source->Stop();
    // With the clip left in place, PlayVoice would take a stopped loop for one still going and
    // stay silent.
    source->SetClip(nullptr);
}

bool HoldsClip(const AudioSource& source, const std::string& name) {
    return !name.empty() && source.Clip() && source.Clip()->Name() == name;
}

}  // namespace lark
