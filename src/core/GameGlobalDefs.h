// Sounds on any object, and single clips on the heroine, outside her idling.
#pragma once

#include "core/ZimoGlobalDefs.h"
#include "core/anim/ZimoRoleIdleAnimData.h"

namespace lark {

class AudioSource;

class GameGlobalDefs : public ZimoGlobalDefs {
public:
    static void PlayAudioSource(SceneObject& object);
    static void PlayAudioSource(SceneObject& object, const std::string& audioName, bool loop);
    // A loop becomes the source's clip; anything else is played over that.
    static void PlayAudioSource(AudioSource& source, const std::string& audioName, bool loop);
    static void StopAudioSource(SceneObject& object);
    static void StopAudioSource(SceneObject& object, const std::string& audioName);
    static void StopAudioSource(AudioSource& source, const std::string& audioName);

    // Both do nothing while that clip is playing. With `switchAnim` she idles again afterwards.
    static Routine PlayCharacterAnimationOnce(IdleAnimRef animData, float speed, bool switchAnim,
                                              std::function<void()> action);
    static void PlayCharacterAnimationLoop(const IdleAnimRef& animData, float speed);
    static float CalcAnimationClipLength(const IdleAnimRef& animData, float speed);
};

}  // namespace lark
