/*
 * Plays named clips on an object and blends their poses by weight and layer. In the animation
 * phase Advance moves each playing clip's fade and time, applies the blended pose, stops the clips
 * that have ended and then sends their events. Play and CrossFade change only the playback state
 * and mark the pose as stale. The particles phase samples a pose that is still stale, so it must
 * come after the animation phase.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/PoseMixer.h"
#include "engine/anim/Timeline.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace lark {

// Each one is held by pointer, so that the states handed out by AddClip and State stay in place
// when more clips are added.
struct Animator::Playback {
    AnimationState state;
    PoseMixer::Binding binding;
    float fadeRate = 0;  // weight a second
    bool starting = false;
    bool ended = false;  // in this step; it stops once its last pose is applied

    // Writes nothing to the object, which therefore keeps the last pose applied.
    void Stop() {
        state.playing = ended = false;
        state.time = state.weight = fadeRate = 0;
    }

    void Fade(float seconds) {
        if (fadeRate == 0) return;
        // The clamp makes the weight land exactly on 0 or 1, which the comparisons below rely on.
        // At a rate of 4, steps of .1 s take it from 0 to .4, .8 and 1.
        state.weight = Clamp01(state.weight + fadeRate * seconds);
        if (fadeRate < 0 && state.weight == 0) Stop();
        if (fadeRate > 0 && state.weight == 1) fadeRate = 0;
    }

    void Advance(float seconds, const Timeline& timeline, std::vector<AnimationEvent>& events) {
        const float from = state.time;
        state.time += seconds * state.speed;
        // The time of a repeating clip runs on past its length; Sample folds it with ClipTime.
        if (!timeline.Repeats()) state.time = timeline.ClipTime(state.time);
        timeline.CollectEvents(*state.clip, from, state.time, std::exchange(starting, false), events);
        // One that is fading out holds its last pose until it has faded.
        ended = timeline.wrap == WrapMode::Once && fadeRate >= 0 && state.speed != 0 &&
                state.time == (state.speed > 0 ? state.length : 0);
    }
};

class Animator::Service : public Tracked {
public:
    Service() {
        World& world = World::Current();
        world.On(Phase::Animation).Subscribe(this, [this, &world] {
            roster.ForEach([&](Animator& animator) {
                world.Guard([&] { animator.Advance(animator.unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
            });
        });
        // A clip that starts later in the frame still shows its first pose in it.
        world.On(Phase::Particles).Subscribe(this, [this] {
            roster.ForEach([](Animator& animator) {
                // OnEnable may have come before the default clip was added, so the start is tried
                // again here.
                animator.PlayIfDue();
                if (animator.mPoseIsStale) animator.Sample();
            });
        });
    }

    Roster<Animator> roster;
};

Animator::Animator() : mMixer(std::make_unique<PoseMixer>()) {}
Animator::~Animator() = default;

void Animator::OnEnable() {
    Shared<Service>().roster.Join(this);
    mJustEnabled = true;
    // The first Play after enabling starts at full weight, with no blend from an older pose.
    mHasPlayed = false;
    PlayIfDue();
}

void Animator::OnDisable() {
    Shared<Service>().roster.Leave(this);
    // If only the component is switched off, the clips keep their times and go on from there when
    // it is enabled again.
    if (!Object().ActiveInHierarchy()) Stop();
}

void Animator::PlayIfDue() {
    // The automatic start is due until the first Advance. An explicit start or a Stop of
    // everything cancels it sooner.
    if (mJustEnabled && playOnEnable && !IsPlaying() && Find(defaultClip)) Play();
}

AnimationState& Animator::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) throw EngineFault("no clip to add to " + Object().Path());
    if (name.empty()) name = clip->Name();
    if (defaultClip.empty()) defaultClip = name;
    // Adding a name again overwrites its playback in place: pointers to the state still hold, but
    // its settings and progress are replaced.
    Playback* playback = Find(name);
    if (!playback) playback = mPlaybacks.emplace_back(std::make_unique<Playback>()).get();
    *playback = {{.name = std::move(name), .clip = clip, .length = clip->Length()}};
    return playback->state;
}

AnimationState& Animator::AddClip(AnimationClip clip) {
    return AddClip(std::make_shared<AnimationClip>(std::move(clip)));
}

Animator::Playback* Animator::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(mPlaybacks, [&](const auto& playback) { return playback->state.name == name; });
    return found == mPlaybacks.end() ? nullptr : found->get();
}

AnimationState* Animator::State(std::string_view name) {
    Playback* playback = Find(name);
    return playback ? &playback->state : nullptr;
}

std::vector<AnimationState*> Animator::States() {
    std::vector<AnimationState*> states;
    for (const auto& playback : mPlaybacks) states.push_back(&playback->state);
    return states;
}

Animator::Playback* Animator::Begin(std::string_view name) {
    if (name.empty()) name = defaultClip;
    Playback* playback = Find(name);
    if (!playback) {
        Shared<Resources>().ReportMissing("clip " + std::string(name) + " of " + Name());
        return nullptr;
    }
    mJustEnabled = false;
    mPoseIsStale = true;
    // Asked before this clip is marked as playing; afterwards IsPlaying would always be true and
    // the mixer would never be released.
    if (!IsPlaying()) mMixer->Release();

    AnimationState& state = playback->state;
    // A clip that is already playing goes on from its present time. A stopped one starts from the
    // time in its state, which Stop has set to 0 but a caller may have changed since.
    if (!std::exchange(state.playing, true)) {
        playback->starting = true;
        // Backwards from the start there is nothing to play.
        if (state.speed < 0 && state.time == 0) state.time = state.length;
    }
    return playback;
}

bool Animator::Play(std::string_view name) {
    const Playback* chosen = Find(name.empty() ? defaultClip : name);
    // An unknown name goes this way as well, so that Begin reports it.
    if (!chosen || blendInSeconds <= 0 || !mHasPlayed) return CrossFade(name, 0);
    // With the others stopped, it fades in over the pose that they leave.
    for (const auto& other : mPlaybacks) {
        if (other.get() != chosen && other->state.playing && other->state.layer == chosen->state.layer) other->Stop();
    }
    return CrossFade(name, blendInSeconds);
}

bool Animator::CrossFade(std::string_view name, float seconds) {
    Playback* chosen = Begin(name);
    if (!chosen) return false;
    // Weight a second. For a fade of .5 s the rate is 2: a chosen clip at .25 needs .375 s to
    // reach 1, and another at .6 gets -2 * .6 / .75 = -1.6, which brings it to 0 in the same .375
    // s.
    const float rate = seconds > 0 ? 1 / seconds : 0;
    for (const auto& other : mPlaybacks) {
        if (other.get() == chosen || !other->state.playing || other->state.layer != chosen->state.layer) continue;
        // All of them have faded out just when the chosen one has faded in.
        other->fadeRate = -rate * other->state.weight / std::max(1 - chosen->state.weight, .001f);
        // With no fade time, or no weight left to lose, Fade would never stop it.
        if (other->fadeRate == 0) other->Stop();
    }
    chosen->fadeRate = rate;
    if (rate == 0) chosen->state.weight = 1;
    return true;
}

void Animator::Stop() {
    mJustEnabled = false;
    for (const auto& playback : mPlaybacks) playback->Stop();
}

void Animator::Stop(std::string_view name) {
    if (Playback* playback = Find(name)) playback->Stop();
}

void Animator::Rewind(std::string_view name) {
    if (Playback* playback = Find(name)) {
        playback->state.time = 0;
        // The next Advance treats the clip as just started when it collects events. A stopped clip
        // is not set playing by this.
        playback->starting = true;
    }
}

bool Animator::IsPlaying() const {
    return std::ranges::any_of(mPlaybacks, [](const auto& playback) { return playback->state.playing; });
}

bool Animator::IsPlaying(std::string_view name) const {
    const Playback* playback = Find(name);
    return playback && playback->state.playing;
}

WrapMode Animator::WrapOf(const AnimationState& state) const {
    // The state's own mode goes first, then the animator's, then the clip's: with Default, Loop
    // and Once the clip loops.
    for (const WrapMode mode : {state.wrapMode, wrapMode, state.clip->wrapMode}) {
        if (mode != WrapMode::Default) return mode;
    }
    return WrapMode::Once;
}

void Animator::Advance(float seconds) {
    PlayIfDue();
    mJustEnabled = false;
    if (!IsPlaying()) return;
    mHasPlayed = true;

    // Collected first and sent after the loops, because a handler may add clips and so change
    // mPlaybacks.
    std::vector<AnimationEvent> events;
    for (const auto& playback : mPlaybacks) {
        const AnimationState& state = playback->state;
        if (state.playing) playback->Fade(seconds);
        // Asked again, since Fade may just have stopped it.
        if (state.playing) playback->Advance(seconds, {state.length, WrapOf(state)}, events);
    }
    // Must come before the ended clips are stopped: Stop sets their time and weight to 0, and
    // their last pose would not be applied.
    Sample();
    for (const auto& playback : mPlaybacks) {
        if (playback->ended) playback->Stop();
    }
    // Last, so that a handler finds a finished clip stopped and can play it again.
    for (const AnimationEvent& event : events) Object().SendMessage(event.message, event.text);
}

void Animator::Sample() {
    mPoseIsStale = false;
    std::vector<PoseMixer::Input> inputs;
    for (const auto& playback : mPlaybacks) {
        const AnimationState& state = playback->state;
        if (!state.playing || state.weight <= 0) continue;
        // Bound when first sampled, and again if the number of tracks has changed.
        if (playback->binding.size() != state.clip->tracks.size()) playback->binding = mMixer->Bind(*state.clip);
        const float time = Timeline{state.length, WrapOf(state)}.ClipTime(state.time);
        inputs.push_back({state.clip.get(), &playback->binding, time, state.weight, state.layer});
    }
    // The highest layer comes first. Clips of the same layer may come in any order, as this sort
    // is not stable.
    std::ranges::sort(inputs, std::greater(), &PoseMixer::Input::layer);
    mMixer->Apply(Object(), inputs);
}

}  // namespace lark
