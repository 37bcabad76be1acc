/*
 * Runs a pair of tap targets, each with its own state, and the bar between them. A press takes its
 * button and starts Settle for it; the close of the ring takes as misses whatever is still free.
 * Taking a button is what reports it, so the states hold each one to a single score.
 */
#include "dance/targets/DanceSceneButtonDoubleClick.h"

#include "engine/system/Log.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/TouchArea.h"

namespace lark {

void DanceSceneButtonDoubleClick::init() {
    mDanceButton1 = Object().Find(kButtonNames[0]);
    mDanceButton2 = Object().Find(kButtonNames[1]);
    mFlash = Object().Find(kFlashName);
    mFlashWidth = mFlash->GetInChildren<TextureWidget>()->size.x;
    Button(0).Get<TouchArea>()->onPress.Subscribe(this, [this](bool down) { onButton1Press(Button(0), down); });
    Button(1).Get<TouchArea>()->onPress.Subscribe(this, [this](bool down) { onButton2Press(Button(1), down); });
}

void DanceSceneButtonDoubleClick::setButtonPosition(const ZimoDanceTwoButtonClickData& pButtonData, bool canClick) {
    const Vec2 first(pButtonData.Button1PosX, pButtonData.Button1PosY);
    const Vec2 second(pButtonData.Button2PosX, pButtonData.Button2PosY);
    Place(Button(0), first);
    Place(Button(1), second);

    const Vec2 span = second - first;
    const Vec3 scale = mFlash->LocalScale();
    Place(*mFlash, (first + second) / 2.f);
    // Equal x would divide by zero, so an upright bar gets its 90 degrees directly. Otherwise the
    // slope gives an angle between -90 and 90: a span of (300, 300) turns the bar by 45.
    mFlash->SetLocalEuler({0, 0, span.x == 0 ? 90 : glm::degrees(std::atan(span.y / span.x))});
    mFlash->SetLocalScale({glm::length(span) / mFlashWidth, scale.y, scale.z});

    mIsCanClick = canClick;
    if (canClick) return;
    for (const int index : {0, 1}) GreyOut(Button(index), "undoubleclick");
}

void DanceSceneButtonDoubleClick::onButtonPress(int index, const SceneObject& obj, bool pressed) {
    if (!mIsCanClick || mStates[index] != State::Free || &obj != &Button(index) || !pressed) return;
    const float ring = RingScale(Button(index));
    // Judge calls a scale of exactly .3 cool, but a pair counts it as perfect.
    Take(index, ring == kLastPerfectScale ? kPerfect : Judge(ring));
    Sparkle(Button(index));
    Start(Settle(index));
}

void DanceSceneButtonDoubleClick::onButtonShowEnd() {
    if (!mIsCanClick) {
        sendOnceScore(kMiss);
        sendOnceScore(kMiss);
        return Object().Destroy();
    }
    // When both buttons were pressed, their own Settle routines end the object.
    mDanceEffectOver = std::ranges::count(mStates, State::Free) == 0;
    if (mDanceEffectOver) return;
    for (const int index : {0, 1}) {
        if (mStates[index] == State::Free) Take(index, kMiss);
    }
    Start(DestroyAfterEffect());
}

void DanceSceneButtonDoubleClick::Take(int index, int score) {
    const Handle<SceneObject> labels[] = {mScoreMiss[index], mScoreGood[index], mScoreCool[index],
                                          mScorePerfect[index]};
    mStates[index] = State::Taken;
    mFlash->SetActive(false);
    Conclude(Button(index), score, *labels[score]);
}

Routine DanceSceneButtonDoubleClick::Settle(int index) {
    co_await Seconds(kEffectSeconds);
    mStates[index] = State::Settled;
    // A button missed at the close stays Taken, so this ends the object just for two presses: made
    // .4 seconds apart, it goes one second after the later.
    const bool first = mStates[0] == State::Settled, second = mStates[1] == State::Settled;
    Log::Warning("11111111111 :{} {} {}", first, second, mDanceEffectOver);
    if (first && second) Object().Destroy();
}

}  // namespace lark
