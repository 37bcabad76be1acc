// A single tap target. It reports exactly one score.
#pragma once

#include "dance/chart/ZimoDanceButtonIndexData.h"
#include "dance/targets/DanceSceneButton.h"

namespace lark {

class DanceSceneButtonClick : public DanceSceneButton {
public:
    static constexpr const char* kResource = "UI - Sprite Button - Dance - Click";

    void init();
    void setButtonPosition(const ZimoDanceOneButtonClickData& pButtonData, bool canClick);
    void onButtonPress(const SceneObject& obj, bool pressed);
    void onButtonShowEnd() override;

    Handle<SceneObject> mScorePerfect, mScoreGood, mScoreCool, mScoreMiss;

private:
    void Finish(int score);

    bool isClicked = false;  // pressed or missed, and showing its label
};

}  // namespace lark
