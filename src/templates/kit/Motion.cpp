/*
 * Sets objects in motion in two ways. The idle movements all go through AddEndless, which puts one
 * tween on the object. The ways in and out are pairs of keyframed clips: BothWays writes both from
 * one pair of poses, and AddTransition puts them on the object's Animator and names them to its
 * player. Poses are read when a function is called, so a later change of place or scale is not
 * taken into account.
 */
#include "templates/kit/Motion.h"

#include "core/effects/GameSceneContentAutoEvade.h"
#include "core/effects/GameUIAnimationScound.h"
#include "engine/anim/Animator.h"
#include "engine/ui/WidgetTween.h"

namespace lark {

namespace {

constexpr float kInSeconds = .45f, kOutSeconds = .25f;

// Runs to and fro between the two values, so a full cycle takes twice `seconds`: Breathe's default
// of .9 repeats every 1.8 seconds.
template <class T>
T& AddEndless(SceneObject& object, Vec3 from, Vec3 to, float seconds) {
    T& tween = object.Add<T>();
    tween.style = WidgetTween::Style::PingPong;
    tween.from = from;
    tween.to = to;
    tween.duration = seconds;
    return tween;
}

// Adds the way in to one clip and the way out to the other.
struct BothWays {
    AnimationClip appear, disappear;

    // The ease stands on the key it leads to. With the hidden scale 0 and the shown scale 1,
    // `appear` goes from 0 to 1 in .45 seconds and `disappear` from 1 to 0 in .25.
    void Add(const std::string& target, const std::string& property, KeyValue hidden, KeyValue shown, Ease in,
             Ease out) {
        appear.tracks.push_back({target, property, {{0, hidden}, {kInSeconds, shown, in}}});
        disappear.tracks.push_back({target, property, {{0, shown}, {kOutSeconds, hidden, out}}});
    }
};

}  // namespace

void Breathe(SceneObject& object, float growth, float seconds) {
    AddEndless<ScaleTween>(object, object.LocalScale(), object.LocalScale() * (1 + growth), seconds);
}

void Sway(SceneObject& object, float degrees, float seconds) {
    AddEndless<RotationTween>(object, {0, 0, -degrees}, {0, 0, degrees}, seconds);
}

void Drift(SceneObject& object, Vec2 distance, float seconds) {
    AddEndless<PositionTween>(object, object.LocalPosition(), object.LocalPosition() + Vec3(distance, 0), seconds);
}

// A turn ends in the pose in which it began, so looping shows no seam; an eased turn would change
// pace at each one. The angles are absolute and take no account of the object's present rotation.
void Spin(SceneObject& object, float secondsPerTurn) {
    auto& tween = AddEndless<RotationTween>(object, Vec3(0), {0, 0, -360}, secondsPerTurn);
    tween.style = WidgetTween::Style::Loop;
    tween.ease = Ease::Linear;
}

AnimationEvent SoundAt(float time, std::string sound) { return {time, "playAniSound", std::move(sound)}; }

// The clips must already hold their tracks and sounds, because the end event is placed at the
// length the clip has now.
ZimoUITransitionPlayer& AddTransition(SceneObject& object, AnimationClip appear, AnimationClip disappear) {
    auto& animator = object.GetOrAdd<Animator>();
    animator.unscaledTime = true;
    const auto add = [&](AnimationClip& clip, const char* name, const char* lastEvent) {
        clip.SetName(name);
        clip.events.push_back({clip.Length(), lastEvent});
        return animator.AddClip(std::move(clip)).name;
    };
    object.GetOrAdd<GameUIAnimationScound>();
    auto& player = object.Add<ZimoUITransitionPlayer>();
    player.appearAnimationClip = add(appear, "appear", "OnAppeared");
    player.disappearAnimationClip = add(disappear, "disappear", "OnDisappeared");
    return player;
}

ZimoUITransitionPlayer& MakeSliding(SceneObject& object, Vec2 away, Vec2 evade) {
    // Both poses are taken before the object is moved away. From (0, 0) with `away` (0, -200) it
    // waits at (0, -200). A second call would take that waiting place for the shown one.
    const Vec3 shown = object.LocalPosition(), hidden = shown + Vec3(away, 0);
    object.SetLocalPosition(hidden);
    BothWays clips;
    clips.Add("", "position", hidden, shown, Ease::OutCubic, Ease::InCubic);
    // An axis with no evasion stays switched off, so only the axes named in `evade` shift the
    // scene.
    if (evade != Vec2(0)) {
        auto& evader = object.GetOrAdd<GameSceneContentAutoEvade>();
        evader.evadedHorizontally = evade.x != 0;
        evader.evadedVertically = evade.y != 0;
        clips.Add("", "evadedOffset", 0.f, {evade.x, evade.y}, Ease::OutCubic, Ease::InCubic);
    }
    return AddTransition(object, clips.appear, clips.disappear);
}

ZimoUITransitionPlayer& MakeBouncing(SceneObject& object, const std::string& child) {
    // The child must exist by now and have its final scale, which is read here before the last
    // step sets it to zero.
    SceneObject& body = *object.Find(child);
    BothWays clips;
    clips.Add(child, "scale", Vec3(0), body.LocalScale(), Ease::OutBack, Ease::InBack);
    // This replaces the whole list of events, so it has to come before AddTransition appends the
    // end events.
    clips.appear.events = {SoundAt(0, "sfx_popup_open")};
    clips.disappear.events = {SoundAt(0, "sfx_popup_close")};
    body.SetLocalScale(Vec3(0));
    return AddTransition(object, clips.appear, clips.disappear);
}

}  // namespace lark
