/*
 * Every frame with the key held starts another coroutine, which activates one rating picked at
 * random, plays its clip and the particle systems below this object, and hides all four ratings a
 * second later.
 */
#include "core/effects/ClickButton.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Shared.h"
#include "engine/system/Random.h"

namespace lark {

void ClickButton::Update() {
    if (Shared<Input>().IsHeld(Key::A)) Start(ShowScore());
}

Routine ClickButton::ShowScore() {
    // The order gives mOnceScore its meaning: 0 is a miss, 3 is perfect.
    const Handle<SceneObject> scores[] = {mScoreMiss, mScoreGood, mScoreCool, mScorePerfect};
    mOnceScore = Random::Int(0, int(std::size(scores)));
    scores[mOnceScore]->SetActive(true).Get<Animator>()->Play("Dance_UI_Cool_Effect");
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->Play();
    co_await Seconds(1);
    for (const auto& score : scores) score->SetActive(false);
}

}  // namespace lark
