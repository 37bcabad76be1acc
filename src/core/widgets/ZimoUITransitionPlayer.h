// Makes the panel on its object appear and disappear, by a clip or by a routine that its scene supplies.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace lark {

struct AnimationState;

class ZimoUITransitionPlayer : public Component {
public:
    enum class GameUIPanelStatus { Hide, Appear, Show, Disappear };
    // The routine runs the transition from that point on, and calls the end action once.
    using TransitionCoroutneFunc = std::function<Routine(float normalizedTime, std::function<void()> endAction)>;

    // Clips of the object's Animator. They end with the event "OnAppeared" or "OnDisappeared".
    std::string appearAnimationClip, disappearAnimationClip;
    // Used where there is no clip.
    TransitionCoroutneFunc appearCoroutneFunc, disappearCoroutneFunc;
    Event<ZimoUITransitionPlayer&> onUIAppeared, onUIDisappeared;

    // Each turns the opposite clip round where it stands.
    void Appear();
    void Disappear();
    void OnAppeared();
    void OnDisappeared();

    bool IsHided() const { return mPanelStatus == GameUIPanelStatus::Hide; }
    bool IsShowed() const { return mPanelStatus == GameUIPanelStatus::Show; }

protected:
    void OnCreate() override;

private:
    void Begin(GameUIPanelStatus transition);
    AnimationState* ClipState(const std::string& name) const;

    GameUIPanelStatus mPanelStatus = GameUIPanelStatus::Hide;
};

}  // namespace lark
