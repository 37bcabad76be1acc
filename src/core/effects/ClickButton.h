// For trying out the dance's rating effects: while the A key is held, it shows them at random.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class ClickButton : public Component {
public:
    Handle<SceneObject> mScorePerfect, mScoreGood, mScoreCool, mScoreMiss;
    int mOnceScore = 0;

protected:
    void Update() override;

private:
    Routine ShowScore();
};

}  // namespace lark
