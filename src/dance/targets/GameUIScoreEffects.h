// The combo counter: up to three digit sprites that pop when they change. The dance scene drives it.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class GameUIScoreEffects : public Component {
public:
    // The most significant digit stands in the first place.
    Handle<SceneObject> mFirstObj, mSecondObj, mThirdObj;

    // Nothing to count hides the counter, but only showEffect brings it back.
    void addScoreEffect(int pScore);
    void showEffect() { Object().SetActive(true); }
    void hideEffect() { Object().SetActive(false); }
};

}  // namespace lark
