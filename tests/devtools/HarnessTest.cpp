/*
 * Plays scripted touches in the levels TestMakeupScene and TestMakeup and judges them by the
 * texels on her face, the turn of the scene's content and the level that is current. Within a test
 * the scripts run on from the state that the last one left, paint and brush included, so their
 * order matters. The last test needs no level: it adds both controllers to a bare world and checks
 * what they log and that time stops.
 */
#include "devtools/TestMainController.h"
#include "devtools/TestMakeupController.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Levels.h"
#include "support/GameTest.h"

namespace lark {
namespace {

constexpr const char* kAcrossTheForehead = "drag 0.5 600 300 760 300\n";
constexpr const char* kAcrossTheBrow = "drag 0.5 510 345 610 345\n";

struct Harnesses : GameTest {
    struct Paint {
        int texels = 0;
        Vec4 mean{0};
    };

    void Open(const char* level) {
        options.level = level;
        Play("wait 2");
    }

    static MaterialRef MaterialOf(const char* category) {
        return ZimoDressController::SharedController()->RendererOfCategory(category)->SharedMaterial();
    }

    // What is on her face after the script.
    Paint After(const std::string& script) {
        Play(script);
        Paint paint;
        // Texels below half opacity are left out, so the faint rim of a stroke changes neither the
        // count nor the mean: alpha 127 is skipped, 128 counts.
        for (const Color32 texel : MaterialOf("face")->MainTexture()->Pixels().pixels) {
            if (texel.a < 128) continue;
            ++paint.texels;
            paint.mean += Color::From(texel).ToVec4();
        }
        // With nothing painted the sum is divided by 1 and not by 0, which gives a mean of zero
        // instead of NaN.
        paint.mean /= float(std::max(paint.texels, 1));
        return paint;
    }

    static float Turn() { return FindObject("Content Root")->Euler().y; }
};

TEST_F(Harnesses, TheSceneHarnessPaintsErasesStepsAndTurns) {
    Open("TestMakeupScene");
    const std::string toggleMode = "tap 1280 686\n";
    const Paint wide = After(kAcrossTheForehead);
    EXPECT_GT(wide.texels, 10000);
    EXPECT_GT(wide.mean.g, wide.mean.r);
    EXPECT_EQ(After(toggleMode + kAcrossTheForehead + "drag 0.5 570 280 790 280 790 320 570 320\n" + toggleMode).texels,
              0);

    const Paint thinAndRed = After(std::string("tap 1225 87\ntap 1355 140\ntap 1225 193\n") + kAcrossTheForehead);
    EXPECT_LT(thinAndRed.texels, wide.texels / 2);
    EXPECT_GT(thinAndRed.mean.r, thinAndRed.mean.g);

    // The next step's mask admits the brows alone.
    EXPECT_EQ(After(std::string("tap 1320 580\n") + "tap 683 540").texels, thinAndRed.texels);
    // The tap before this lies off the brows and added nothing, while this stroke crosses one and
    // has to add texels.
    EXPECT_GT(After(kAcrossTheBrow).texels, thinAndRed.texels);
    EXPECT_EQ(Turn(), 0);

    Play("drag 1 100 400 200 400");
    // Euler angles run from 0 to 360 here: 100 pixels to the right turn her by about -50 degrees,
    // which reads as 310.
    EXPECT_NEAR(Turn(), 310, 6);
    Play("tap 1280 739\nwait 2");
    EXPECT_EQ(Levels::CurrentName(), "TestMakeup");
    EXPECT_GT(After(kAcrossTheForehead).texels, 10000);
}

TEST_F(Harnesses, TheFingerHarnessShowersResetsFadesTheLashesAndLeadsOnToTheGame) {
    Open("TestMakeup");
    const std::string toggleMode = "tap 1280 686\n", nextStep = "tap 1320 527\n";
    const int painted = After(kAcrossTheForehead).texels;
    EXPECT_LT(After(toggleMode + "drag 2 580 300 790 300 580 300\nwait 1\n" + toggleMode).texels, painted / 4);

    const Paint thinAndRed =
        After(std::string("tap 1280 633\ntap 1225 193\ntap 1355 246\ntap 1225 299\n") + kAcrossTheForehead);
    EXPECT_LT(thinAndRed.texels, painted / 2);
    EXPECT_GT(thinAndRed.mean.r, thinAndRed.mean.g);
    // The same button opened the script before, so that the thin stroke was counted on an empty
    // face.
    EXPECT_EQ(After("tap 1280 633").texels, 0);

    Play(nextStep + nextStep);
    EXPECT_FLOAT_EQ(MaterialOf("eyelash")->GetFloat("_Alpha"), .3f);
    Play("tap 1240 527");
    EXPECT_FLOAT_EQ(MaterialOf("eyelash")->GetFloat("_Alpha"), 1);

    Play("tap 1297 87");
    EXPECT_NEAR(Turn(), 45, 3);
    Play("tap 1280 739\nuntil scene Main\ntap button Main_Start\nuntil scene Map");
}

using BareHarnesses = WorldTest;

TEST_F(BareHarnesses, WithoutGesturesTheyComplainAndStopTheClock) {
    const auto& controller = CreateObject().Add<TestMainController>();
    CreateObject().Add<TestMakeupController>();
    EXPECT_EQ(Logged("the real gesture plug-in is needed"), 2);
    EXPECT_FALSE(controller.GestureTapRecognizer());
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
}  // namespace lark
