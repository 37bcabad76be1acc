/*
 * Tests the moving decorations of the venue on bare objects: scrolling textures, their colour
 * fades and the sprite swap of a selected character. Each test builds the component with just the
 * parts it needs, sets its public fields, lets frames or seconds pass and reads the result from
 * the material or the sprites.
 */
#include "dance/venue/GamePrinceCharacter.h"
#include "dance/venue/GameRaceSpeedLineController.h"
#include "dance/venue/GameRaceWindUvEffect.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using VenueWidgets = WorldTest;

TEST_F(VenueWidgets, SpeedLinesScrollAndFadeInWhileTheyRun) {
    auto& renderer = CreateObject().Add<MeshRenderer>();
    renderer.SetMaterial(Material::Make("Larkspin/Speed Line"));
    auto& lines = renderer.Object().Add<GameRaceSpeedLineController>();
    lines.mStoredColrs = {Color::White, {1, 0, 0, 1}};
    lines.StartOrStopUvChange(true);
    Frames(31);
    EXPECT_NEAR(renderer.SharedMaterial()->MainTextureOffset().x, .5f, .02f);

    lines.SetCurUseColor(1);
    // Choosing a colour starts from clear and fades in, so the red is complete only after the
    // second that follows.
    EXPECT_EQ(lines.GetMaterialColor(), Color::Clear);
    RunFor(1);
    EXPECT_EQ(lines.GetMaterialColor().ToColor32(), (Color32{255, 0, 0, 255}));
    lines.StartOrStopUvChange(false);
    RunFor(1);
    EXPECT_LT(lines.GetMaterialColor().a, .01f);
}

TEST_F(VenueWidgets, WindScrollsRoundAndRoundUntilItIsStopped) {
    auto& renderer = CreateObject().Add<MeshRenderer>();
    renderer.SetMaterial(Material::Make(Shader::kUnlitAlpha));
    auto& wind = renderer.Object().Add<GameRaceWindUvEffect>();
    // At 2 a second, .75 seconds scroll 1.5, which wraps round to about .5. Were the wind still
    // blowing, the next .2 seconds would add .4 and miss the expected range.
    wind.mUvChangeSpeed = 2;
    RunFor(.75f);
    wind.mIsShouldChangeUv = false;
    RunFor(.2f);
    EXPECT_NEAR(renderer.SharedMaterial()->MainTextureOffset().x, .55f, .07f);
}

TEST_F(VenueWidgets, APrinceSwapsTheSpritesThatHeHas) {
    auto& prince = CreateObject().Add<GamePrinceCharacter>();
    prince.shadowTarget = CreateObject().Add<SpriteWidget>();
    prince.snowSelectedTarget = CreateObject().Add<SpriteWidget>();
    // The frame lets the component start, which is when the selected sprite gets hidden.
    Frames();
    EXPECT_FALSE(prince.snowSelectedTarget->IsRunning());
    // Only two sprites were assigned, so the swap has to pass over those that are empty.
    prince.SetSelected(true);
    EXPECT_TRUE(prince.snowSelectedTarget->IsRunning());
    EXPECT_FALSE(prince.shadowTarget->IsRunning());
}

}  // namespace
}  // namespace lark
