// Plays clips on its object and the objects below it, on scaled time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace lark {

// How one clip plays on one Animator, which owns it.
struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float length = 0;
    float time = 0;
    float speed = 1;
    float weight = 0;
    int layer = 0;  // Play and CrossFade replace only clips of their own layer; higher layers lie over lower ones
    WrapMode wrapMode = WrapMode::Default;
    bool playing = false;

    float NormalizedTime() const { return length > 0 ? time / length : 0; }
    void SetNormalizedTime(float normalized) { time = normalized * length; }
};

class PoseMixer;

// Deactivating its object stops it; disabling it only holds it still.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    std::string defaultClip;  // the first that was added, unless set
    bool playOnEnable = false;
    bool unscaledTime = false;
    float blendInSeconds = 0;               // how long Play takes to ease out of the pose that an earlier clip left
    WrapMode wrapMode = WrapMode::Default;  // for the states that name none, before the clip's own

    // Under the clip's name, unless another is given.
    AnimationState& AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    AnimationState& AddClip(AnimationClip clip);
    // None when there is no such clip. The pointer lasts as long as the animator.
    AnimationState* State(std::string_view name);
    std::vector<AnimationState*> States();

    // Stops and rewinds the other clips. A clip that plays already goes on, and a stopped one starts from its state's
    // time. No name means the default clip. A clip that is not there is reported as missing and answers false.
    bool Play(std::string_view name = {});
    bool CrossFade(std::string_view name, float seconds = .3f);
    // Stops and rewinds.
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Applies the playing clips now, without advancing them.
    void Sample();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback;
    class Service;

    Playback* Find(std::string_view name) const;
    // Starts the clip unless it plays already.
    Playback* Begin(std::string_view name);
    WrapMode WrapOf(const AnimationState& state) const;
    void PlayIfDue();
    void Advance(float seconds);

    std::vector<std::unique_ptr<Playback>> mPlaybacks;
    std::unique_ptr<PoseMixer> mMixer;
    bool mJustEnabled = false;  // and not told to play or stop since
    bool mPoseIsStale = false;
    bool mHasPlayed = false;  // since it was enabled
};

}  // namespace lark
