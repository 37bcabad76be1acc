/*
 * Feeds a governor made-up frame times and triangle counts and checks which quality it settles on
 * and how often it changes.
 */
#include "engine/render/QualityGovernor.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using Quality = Graphics::Quality;

class QualityTest : public WorldTest {
protected:
    // Frames that take so many milliseconds at each quality. Gives how often the quality changed.
    int Play(float seconds, std::array<float, 3> milliseconds, int triangles = 40000) {
        int changes = 0;
        while (seconds > 0) {
            // The quality picks the length of the next frame, so each change feeds back into what
            // the governor sees. It keeps its state from one call of Play to the next.
            const Quality before = governor.Current();
            const float frame = milliseconds[int(before)] / 1000;
            governor.Report(frame, triangles);
            changes += governor.Current() != before;
            seconds -= frame;
        }
        return changes;
    }

    QualityGovernor governor;
};

TEST_F(QualityTest, SlowFramesStepDownWithinASecondAndALighterSceneStepsUp) {
    Play(1, {30, 20, 14});
    EXPECT_EQ(governor.Current(), Quality::NoOutlines);
    Play(1.5f, {19, 11, 9}, 15000);
    EXPECT_EQ(governor.Current(), Quality::NoMultisampling);
}

TEST_F(QualityTest, HitchesAndFramesWithoutMeshesChangeNothing) {
    for (int load = 0; load < 5; ++load) {
        // Four frames of 300 ms use up the second. They are slow, but too few to count as a slow
        // spell.
        EXPECT_EQ(Play(1, {300}), 0);
        EXPECT_EQ(Play(.5f, {16.7f}), 0);
    }
    EXPECT_EQ(Play(3, {40}, 0), 0);
}

TEST_F(QualityTest, ItRecoversFromABusySpellButDoesNotFlicker) {
    Play(2, {40, 40, 40});
    Play(5, {12, 7, 6});
    EXPECT_EQ(governor.Current(), Quality::Full);
    Play(2, {40, 40, 40});
    Play(20, {16.67f, 16.67f, 16.67f});
    EXPECT_EQ(governor.Current(), Quality::Full) << "also where frames wait for the display";
    // Full is too slow here and the next step is fast, which tempts it to switch back and forth.
    // Twelve changes in 120 seconds allow one every ten seconds.
    EXPECT_LE(Play(120, {20, 8, 6}), 12);
}

}  // namespace
}  // namespace lark
