/*
 * Carries one tap target from its placing to its end. A press and the close of the ring both lead
 * to Finish, and isClicked lets just the first of them through.
 */
#include "dance/targets/DanceSceneButtonClick.h"

#include "engine/ui/TouchArea.h"

namespace lark {

void DanceSceneButtonClick::init() {
    Object().Get<TouchArea>()->onPress.Subscribe(this, [this](bool pressed) { onButtonPress(Object(), pressed); });
}

void DanceSceneButtonClick::setButtonPosition(const ZimoDanceOneButtonClickData& pButtonData, bool canClick) {
    Place(Object(), {pButtonData.ButtonPosX, pButtonData.ButtonPosY});
    mIsCanClick = canClick;
    if (!canClick) GreyOut(Object(), "unclick");
}

void DanceSceneButtonClick::onButtonPress(const SceneObject& obj, bool pressed) {
    if (!mIsCanClick || &obj != &Object() || !pressed || isClicked) return;
    Finish(Judge(RingScale(Object())));
    Sparkle(Object());
}

void DanceSceneButtonClick::onButtonShowEnd() {
    // A greyed button shows no label, so it reports its miss and goes at once.
    if (!mIsCanClick) {
        sendOnceScore(kMiss);
        Object().Destroy();
    } else if (!isClicked) {
        Finish(kMiss);
    }
}

void DanceSceneButtonClick::Finish(int score) {
    // The order follows the score constants, so kCool, which is 2, picks mScoreCool.
    const Handle<SceneObject> labels[] = {mScoreMiss, mScoreGood, mScoreCool, mScorePerfect};
    isClicked = true;
    Conclude(Object(), score, *labels[score]);
    Start(DestroyAfterEffect());
}

}  // namespace lark
