/*
 * Takes a panel through hidden, appearing, shown and disappearing. Appear and Disappear enter
 * Begin, which prefers a clip, then a routine, and with neither finishes at once. A clip's end
 * comes back through the answers registered in OnCreate, a routine's through the finish action,
 * and both set the resting state before the event goes out.
 */
#include "core/widgets/ZimoUITransitionPlayer.h"

#include "engine/anim/Animator.h"

namespace lark {

void ZimoUITransitionPlayer::OnCreate() {
    Answer("OnAppeared", [this] { OnAppeared(); });
    Answer("OnDisappeared", [this] { OnDisappeared(); });
}

void ZimoUITransitionPlayer::Appear() {
    // The event is raised again for a panel already shown, so a caller that waits for it still
    // gets its answer.
    if (IsShowed()) return OnAppeared();
    Begin(GameUIPanelStatus::Appear);
}

void ZimoUITransitionPlayer::Disappear() {
    if (IsHided()) return OnDisappeared();
    Begin(GameUIPanelStatus::Disappear);
}

void ZimoUITransitionPlayer::OnAppeared() {
    mPanelStatus = GameUIPanelStatus::Show;
    onUIAppeared(*this);
}

void ZimoUITransitionPlayer::OnDisappeared() {
    mPanelStatus = GameUIPanelStatus::Hide;
    onUIDisappeared(*this);
}

void ZimoUITransitionPlayer::Begin(GameUIPanelStatus transition) {
    if (mPanelStatus == transition) return;
    const bool appearing = transition == GameUIPanelStatus::Appear;
    const AnimationState* opposite = ClipState(appearing ? disappearAnimationClip : appearAnimationClip);
    // Worked out before mPanelStatus changes below, as a resting panel would otherwise count as
    // moving.
    const bool reversing = opposite && !IsHided() && !IsShowed();
    // An appearance that interrupts the disappear clip at 0.3 starts at 0.7; one from rest starts
    // at 0.
    const float start = reversing ? 1 - opposite->NormalizedTime() : 0;
    const auto finish = [this, appearing] { appearing ? OnAppeared() : OnDisappeared(); };

    // Set before the transition starts, because finish may run at once and its Show or Hide must
    // be the last word.
    mPanelStatus = transition;
    if (AnimationState* clip = ClipState(appearing ? appearAnimationClip : disappearAnimationClip)) {
        clip->SetNormalizedTime(start);
        const auto animator = Object().Get<Animator>();
        animator->Play(clip->name);
        // Begun late in a frame, the panel would otherwise be drawn once where the template left it.
        animator->Sample();
    } else if (const auto& routine = appearing ? appearCoroutneFunc : disappearCoroutneFunc) {
        Start(routine(start, finish));
    } else {
        finish();
    }
}

AnimationState* ZimoUITransitionPlayer::ClipState(const std::string& name) const {
    const auto animator = Object().Get<Animator>();
    return animator && !name.empty() ? animator->State(name) : nullptr;
}

}  // namespace lark
