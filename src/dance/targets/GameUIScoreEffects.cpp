/*
 * Writes the count into the digit sprites from the left, capped at 999, and hides the places
 * beyond its length.
 */
#include "dance/targets/GameUIScoreEffects.h"

#include "engine/tween/Tween.h"
#include "engine/ui/SpriteWidget.h"

namespace lark {

void GameUIScoreEffects::addScoreEffect(int pScore) {
    if (pScore <= 0) return hideEffect();
    const std::string digits = std::to_string(std::min(pScore, 999));
    const Handle<SceneObject> places[] = {mFirstObj, mSecondObj, mThirdObj};
    for (size_t i = 0; i < std::size(places); ++i) {
        SceneObject& place = places[i]->SetActive(i < digits.size());
        if (i >= digits.size()) continue;
        place.Get<SpriteWidget>()->spriteName = digits.substr(i, 1);
        // A digit pops when it is the last one or has a 0 after it: at 120 the 2 and the 0 pop,
        // and the 1 stays still.
        if (i + 1 < digits.size() && digits[i + 1] != '0') continue;
        Tween::ScaleFrom(place.SetLocalScale(Vec3(1)), Vec3(2), {.seconds = .2f, .ease = Ease::OutBack});
    }
}

}  // namespace lark
