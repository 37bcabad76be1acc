/*
 * Tests the press targets, the combo counter and the ranking rules without running a contest.
 * Targets are instantiated from their templates, their rings are set by hand or left to run for a
 * number of frames, and the scores they publish on the shared sendScore() signal are compared with
 * tables. The fixture registers the dance templates first, since spawning loads from them.
 */
#include "dance/contest/Standings.h"
#include "dance/targets/DanceSceneButtonClick.h"
#include "dance/targets/DanceSceneButtonDoubleClick.h"
#include "dance/targets/GameUIScoreEffects.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Catalog.h"
#include "engine/ui/SpriteWidget.h"
#include "support/WorldTest.h"
#include "templates/dance/DanceTemplates.h"

namespace lark {
namespace {

class DanceTargets : public WorldTest {
protected:
    DanceTargets() {
        RegisterDanceTemplates(Shared<Catalog>());
        DanceSceneButton::sendScore().Subscribe(&CreateObject(), [this](int score) { scores.push_back(score); });
    }

    // Clears the collected scores, so targets that are judged together must all be spawned before
    // the first press. init() is called by hand before the target is used.
    template <class Target>
    Handle<Target> Spawn() {
        scores.clear();
        const auto target = Load<ObjectTemplate>(Target::kResource)->Instantiate().template Get<Target>();
        target->init();
        return target;
    }

    // Setting the scale directly picks the moment of the press without waiting for frames.
    static void SetRing(SceneObject& button, float scale) { button.Find("ClickEffects")->SetLocalScale(Vec3(scale)); }

    std::vector<int> scores;
};

TEST_F(DanceTargets, AreJudgedOnceByTheirRing) {
    struct Case {
        float ring;
        int single, paired;
    };
    // The best score lies around .5 and falls off on both sides; below zero the press counts as a
    // miss. The second half of a pair is more lenient at .3, where it still gets 3 and a single
    // gets 2.
    for (const auto [ring, single, paired] :
         {Case{1, 1, 1}, {.7f, 2, 2}, {.5f, 3, 3}, {.3f, 2, 3}, {.2f, 2, 2}, {.19f, 1, 1}, {-.1f, 0, 0}}) {
        const auto one = Spawn<DanceSceneButtonClick>();
        const auto two = Spawn<DanceSceneButtonDoubleClick>();
        one->setButtonPosition({}, true);
        two->setButtonPosition({}, true);
        SetRing(one->Object(), ring);
        SetRing(*two->mDanceButton2, ring);
        // A release must not be judged, the first press must, and a second press must add nothing.
        // That leaves one score from each target, the single's first.
        for (const bool down : {false, true, true}) {
            one->onButtonPress(one->Object(), down);
            two->onButton2Press(*two->mDanceButton2, down);
        }
        EXPECT_EQ(scores, std::vector({single, paired})) << ring;
    }
}

TEST_F(DanceTargets, APairReportsExactlyTwoScoresAndGoesAway) {
    // Frames count up from 0, so -1 matches none of them and the press does not happen.
    constexpr int kNever = -1;
    struct Case {
        bool takesPresses;
        int firstFrame, secondFrame;
        std::vector<int> scores;
    };
    // Frame 60 is on time, frame 6 is early and earns 1, frame 100 is too late and earns 0. A half
    // that is not pressed, or that takes no presses, reports 0 as well.
    const Case cases[] = {
        {true, 60, 60, {3, 3}},     {true, 6, 60, {1, 3}},          {true, 6, 12, {1, 1}},   {true, 6, kNever, {1, 0}},
        {true, kNever, 60, {3, 0}}, {true, kNever, kNever, {0, 0}}, {true, 60, 100, {3, 0}}, {false, 60, 60, {0, 0}},
    };
    for (const Case& c : cases) {
        const auto pair = Spawn<DanceSceneButtonDoubleClick>();
        pair->setButtonPosition({0, 0, 100, 100}, c.takesPresses);
        EXPECT_NEAR(pair->mFlash->LocalEuler().z, 45, .01f);
        // The flash spans the diagonal of the rectangle: 100 by 100 gives an angle of 45 degrees
        // and a length of 100 times the root of 2, or 141.42.
        EXPECT_NEAR(pair->mFlash->LocalScale().x * pair->mFlashWidth, 141.42f, .01f);
        for (int frame = 0; frame < 160; ++frame, Frames()) {
            if (frame == c.firstFrame) pair->onButton1Press(*pair->mDanceButton1, true);
            if (frame == c.secondFrame) pair->onButton2Press(*pair->mDanceButton2, true);
        }
        EXPECT_EQ(scores, c.scores) << c.firstFrame << " " << c.secondFrame;
        // The handle turns false once the pair has been destroyed, which must happen within the
        // 160 frames.
        EXPECT_FALSE(pair);
    }
}

TEST_F(DanceTargets, TheComboPopsTheDigitsThatChangeAndStopsAt999) {
    struct Case {
        int combo;
        std::string shown;  // a digit that pops is followed by a '!'
    };
    // From 10 to 11 only the last digit changes, so only that one pops. 1234 shows as 999 without
    // a pop, and 0 shows no digits.
    for (const auto& [combo, shown] :
         {Case{9, "9!"}, {10, "1!0!"}, {11, "11!"}, {100, "1!0!0!"}, {105, "1!05!"}, {1234, "999!"}, {0, ""}}) {
        auto& counter = CreateObject().Add<GameUIScoreEffects>();
        for (auto* place : {&counter.mFirstObj, &counter.mSecondObj, &counter.mThirdObj}) {
            *place = counter.Object().AddChild("Place").Add<SpriteWidget>().Object();
        }
        counter.addScoreEffect(combo);
        std::string seen;
        for (const auto& digit : counter.Object().GetAllInChildren<SpriteWidget>()) {
            // A pop is a scale above 1, read straight after the call, before any frame can shrink
            // it again.
            if (digit->IsRunning()) seen += digit->spriteName + (digit->Object().LocalScale().x > 1 ? "!" : "");
        }
        EXPECT_EQ(seen, shown);
    }
}

TEST(Standings, TiesGoToTheLaterDancerAndStarsToPlaceAndRating) {
    // The result lists dancers from first place to last: {9, 1, 4} gives 0, 2, 1. In a tie of all
    // three the last dancer comes first and the other two keep their order.
    EXPECT_EQ(FinalPlaces({5, 5, 5}), (Places{2, 0, 1}));
    EXPECT_EQ(FinalPlaces({9, 1, 4}), (Places{0, 2, 1}));
    EXPECT_EQ(FinalPlaces({9, 9, 4}), (Places{1, 0, 2}));
    EXPECT_EQ(StarClip(0, 1.2), "Dance_UI_Star5");
    EXPECT_EQ(StarClip(1, .4), "Dance_UI_Star3");
    EXPECT_EQ(StarClip(2, .39), "Dance_UI_Star1");
}

}  // namespace
}  // namespace lark
