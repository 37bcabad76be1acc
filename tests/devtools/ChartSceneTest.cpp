/*
 * Runs the chart test scene and checks on which frames targets appear and move, and that published
 * scores reach the labels. The frame counts build on one another, so an extra frame early on
 * shifts all the checks after it.
 */
#include "dance/targets/DanceSceneButtonDoubleClick.h"
#include "devtools/TestDance.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace lark {
namespace {

using ChartScene = GameTest;

TEST_F(ChartScene, TargetsShowOnTheirFramesAndScoresReachTheLabels) {
    options.level = "TestDance";
    Start();
    ASSERT_TRUE(driver->WaitUntil([] { return bool(FindWithTag("DanceClick")); }, 2));
    EXPECT_NEAR(Time::Frame(), 60, 3);
    const auto single = FindWithTag("DanceClick");
    // The target must hold its place for 59 frames and jump to the other side on the 60th.
    Frames(59);
    EXPECT_EQ(Vec2(single->LocalPosition()), Vec2(-340, 130));
    Frames(1);
    EXPECT_EQ(Vec2(single->LocalPosition()), Vec2(340, 130));

    Frames(29);
    EXPECT_FALSE(FindWithTag("DanceDoubleClick"));
    Frames(1);
    EXPECT_EQ(Vec2(FindWithTag("DanceDoubleClick")->Get<DanceSceneButtonDoubleClick>()->mDanceButton2->LocalPosition()),
              Vec2(75, 0));
    Play("wait 10");
    // The same single is still alive after ten seconds, so the scene moves it about instead of
    // destroying it.
    EXPECT_TRUE(single);

    DanceSceneButton::sendScore()(3);
    EXPECT_EQ(FindObject("Label - Zimo - Score")->Get<Label>()->text, "3");
    // The rival's score only has to lie within 2 of hers, from 1 to 5.
    EXPECT_NEAR(std::stof(FindObject("Label - Dancer1 - Score")->Get<Label>()->text), 3, 2);

    // Empty data stands for a failed download and must be logged once.
    FindComponent<TestDance>()->DanceDataDownloadFinished({});
    EXPECT_EQ(Logged("TestDance->DanceDataDownloadFinished: index data download failed."), 1);
}

}  // namespace
}  // namespace lark
