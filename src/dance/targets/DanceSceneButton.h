// What the tap targets of the dance share: judging a press by the ring, and reporting it. A target destroys itself.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class DanceSceneButton : public Component {
public:
    // A judgement is also the points that it gives.
    static constexpr int kMiss = 0, kGood = 1, kCool = 2, kPerfect = 3;

    static constexpr const char* kRingName = "ClickEffects";
    static constexpr const char* kLabelClip = "Dance_UI_Cool_Effect";
    static constexpr const char* kShowEndMessage = "onButtonShowEnd";

    // Every target reports each of its buttons here, once.
    static Event<int>& sendScore() { return Shared<Statics>().sendScore; }

    void sendOnceScore(int pOnceScore);
    // The template's clip calls this when the ring has closed.
    virtual void onButtonShowEnd() = 0;

    int mOnceScore = kMiss;
    bool mIsCanClick = false;

protected:
    static constexpr float kEffectSeconds = 1;
    // The small end of the perfect range, which belongs to it only on a pair.
    static constexpr float kLastPerfectScale = .3f;

    void OnCreate() override;

    static float RingScale(SceneObject& button);
    static int Judge(float ringScale);
    static void Place(SceneObject& object, Vec2 position);
    static void GreyOut(SceneObject& button, const std::string& sprite);
    // Reports the button, and leaves only its label to be seen.
    void Conclude(SceneObject& button, int score, SceneObject& label);
    static void Sparkle(SceneObject& button);
    Routine DestroyAfterEffect();

private:
    struct Statics {
        Event<int> sendScore;
    };
};

}  // namespace lark
