/*
 * Two named messages, registered on creation, lead to the methods here, which share one audio
 * source, added when first needed. Each new sound replaces the clip before it.
 */
#include "core/effects/GameUIAnimationScound.h"

#include "core/ZimoGlobalDefs.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"

namespace lark {

void GameUIAnimationScound::OnCreate() {
    Answer("playAniSound", [this](const std::string& audioName) { playAniSound(audioName); });
    Answer("clean", [this] { clean(); });
}

void GameUIAnimationScound::playAniSound(const std::string& audioName) {
    clean();
    auto& source = Object().GetOrAdd<AudioSource>();
    source.SetClip(Load<AudioClip>(audioName));
    // The clip is loaded and set even when the music setting is off; only playing depends on it.
    if (source.Clip() && ZimoGlobalDefs::Settings_MusicIsOn()) source.Play();
}

void GameUIAnimationScound::clean() {
    if (const auto source = Object().Get<AudioSource>()) source->SetClip(nullptr);
}

}  // namespace lark
