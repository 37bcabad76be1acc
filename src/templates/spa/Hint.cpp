/*
 * Shows a hand miming the next step once the player has hesitated. Each frame it asks the scene
 * manager for the next thing to use, times the wait, and replays a looping gesture from that thing
 * to her face.
 */
#include "beauty/spa/GameSpaSceneManager.h"
#include "engine/ui/Build.h"
#include "engine/ui/Pointer.h"
#include "templates/kit/Stage.h"
#include "templates/spa/SpaTemplates.h"

namespace lark {
namespace {

constexpr float kPatienceSeconds = 2.5f, kLessonSeconds = 3.6f;

// It takes hold, carries the thing over to her face and rubs, for as long as nothing is picked up.
class HintHand : public Component {
public:
    Handle<Widget> hand;

protected:
    void OnFirstFrame() override { mSpa = FindComponent<GameSpaSceneManager>(); }

    void LateUpdate() override {
        const Handle<SceneObject> thing = mSpa ? mSpa->NextThingToUse() : nullptr;
        // With nothing to suggest the wait drops to zero, which hides the hand; past the early
        // return, thing is therefore never null.
        mWaited = thing ? mWaited + Time::Delta() : 0;
        hand->SetEnabled(mWaited > kPatienceSeconds);
        if (!hand->Enabled()) return;
        const Vec2 pixel = Camera::ForLayer(thing->Layer())->WorldToScreenPoint(thing->Position());
        Show(ScreenToLocal(Object(), pixel).value_or(kSpaFace), Repeat(mWaited - kPatienceSeconds, kLessonSeconds));
    }

private:
    void Show(Vec2 from, float time) const {
        const auto between = [time](float start, float end) { return glm::smoothstep(start, end, time); };
        const Vec2 rubbing = kSpaFace + Vec2(std::sin(time * 6) * 70, std::cos(time * 6) * 50 - 30);
        hand->Object().SetLocalPosition({Lerp(from, rubbing, between(.8f, 1.7f)), 0});
        hand->Object().SetLocalScale(Vec3(Lerp(1.35f, 1, between(.2f, .6f))));
        // Fully faded from 3.1 s until the loop restarts at 3.6 s, so the jump back to the start
        // goes unseen.
        hand->color.a = between(0, .3f) - between(2.8f, 3.1f);
    }

    Handle<GameSpaSceneManager> mSpa;
    float mWaited = 0;
};

}  // namespace

void AddSpaHint(SceneObject& ui) {
    const auto hint = AddPanel(ui, "Hint", 8).Add<HintHand>();
    hint->hand = *AddSprite(hint, kCommonAtlas, "hand").Pivot({.44f, .95f});
}

}  // namespace lark
