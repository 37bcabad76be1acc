/*
 * Judges a press by the x scale of the ring, reports the points through one event shared by the
 * targets, and changes how a button looks once it takes no more presses. A target feeds RingScale
 * to Judge, hands the result to Conclude, and lets DestroyAfterEffect or a wait of its own end it.
 */
#include "dance/targets/DanceSceneButton.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SpriteWidget.h"
#include "engine/ui/TouchArea.h"

namespace lark {
namespace {

void RefusePresses(SceneObject& button) { button.Get<TouchArea>()->rect = Rect{}; }

}  // namespace

void DanceSceneButton::OnCreate() {
    Answer(kShowEndMessage, [this] { onButtonShowEnd(); });
}

void DanceSceneButton::sendOnceScore(int pOnceScore) {
    mOnceScore = pOnceScore;
    sendScore()(pOnceScore);
}

float DanceSceneButton::RingScale(SceneObject& button) { return button.Find(kRingName)->LocalScale().x; }

// The bands are tested from the largest scale down, so each test needs just its lower bound: .5 is
// perfect, .7 and .25 are cool, .1 is good, and a negative scale is a miss.
int DanceSceneButton::Judge(float ringScale) {
    if (ringScale >= 1) return kGood;
    if (ringScale >= .7f) return kCool;
    if (ringScale > kLastPerfectScale) return kPerfect;
    if (ringScale >= .2f) return kCool;
    return ringScale >= 0 ? kGood : kMiss;
}

void DanceSceneButton::Place(SceneObject& object, Vec2 position) {
    object.SetLocalPosition({position, object.LocalPosition().z});
}

void DanceSceneButton::GreyOut(SceneObject& button, const std::string& sprite) {
    RefusePresses(button);
    button.Get<SpriteWidget>()->spriteName = sprite;
}

void DanceSceneButton::Conclude(SceneObject& button, int score, SceneObject& label) {
    RefusePresses(button);
    sendOnceScore(score);
    for (const auto& sprite : button.GetAllInChildren<SpriteWidget>()) sprite->spriteName.clear();
    label.SetActive(true).Get<Animator>()->Play(kLabelClip);
}

void DanceSceneButton::Sparkle(SceneObject& button) {
    for (const auto& particles : button.GetAllInChildren<ParticleSystem>()) particles->Play();
}

Routine DanceSceneButton::DestroyAfterEffect() {
    co_await Seconds(kEffectSeconds);
    Object().Destroy();
}

}  // namespace lark
