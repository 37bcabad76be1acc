// Two tap targets on one beat, joined by a bar. It reports exactly two scores, one for each button.
#pragma once

#include <array>

#include "dance/chart/ZimoDanceButtonIndexData.h"
#include "dance/targets/DanceSceneButton.h"

namespace lark {

class DanceSceneButtonDoubleClick : public DanceSceneButton {
public:
    static constexpr const char* kResource = "UI - Sprite Button - Dance - DoubleClick";
    static constexpr const char* kButtonNames[] = {"UI - Sprite Button - Dance - DoubleClick1",
                                                   "UI - Sprite Button - Dance - DoubleClick2"};
    static constexpr const char* kFlashName = "Obj - flash";

    void init();
    void setButtonPosition(const ZimoDanceTwoButtonClickData& pButtonData, bool canClick);
    void onButton1Press(const SceneObject& obj, bool pressed) { onButtonPress(0, obj, pressed); }
    void onButton2Press(const SceneObject& obj, bool pressed) { onButtonPress(1, obj, pressed); }
    void onButtonShowEnd() override;

    // Found by init.
    Handle<SceneObject> mDanceButton1, mDanceButton2, mFlash;
    float mFlashWidth = 1;

    // For button 1 and button 2.
    std::array<Handle<SceneObject>, 2> mScorePerfect, mScoreGood, mScoreCool, mScoreMiss;

private:
    // A button is taken when it has reported, and settled when its label has had its time.
    enum class State { Free, Taken, Settled };

    SceneObject& Button(int index) const { return index == 0 ? *mDanceButton1 : *mDanceButton2; }
    void onButtonPress(int index, const SceneObject& obj, bool pressed);
    void Take(int index, int score);
    Routine Settle(int index);

    std::array<State, 2> mStates{};
    bool mDanceEffectOver = false;  // both buttons had been pressed when the ring closed
};

}  // namespace lark
