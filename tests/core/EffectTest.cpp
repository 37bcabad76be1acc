#include "core/effects/ChangeTextures.h"
#include "core/effects/ChangeUV.h"
#include "core/effects/GameGetPropEffectController.h"
#include "core/effects/GameSceneContentAutoEvade.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace lark {

namespace {

class Effects : public WorldTest {
protected:
    Effects() { renderer.SetMaterial(Material::Make(Shader::kUnlit)); }

    SceneObject& prop = CreateObject("prop");
    MeshRenderer& renderer = prop.Add<MeshRenderer>();
};

TEST_F(Effects, ATextureScrollsItsPassesAndThenRests) {
    auto& scroll = prop.Add<ChangeUV>();
    scroll.mDirection = ChangeUV::Direction::Right;
    scroll.mUVNumber = 2;
    scroll.mUVPauseTime = 1;
    for (const auto& [wait, offset] : {std::pair{.25f, .5f}, {.5f, .5f}, {.5f, 0.f}, {.5f, 0.f}, {.5f, .5f}}) {
        RunFor(wait);
        EXPECT_TRUE(Near({renderer.SharedMaterial()->MainTextureOffset(), 0}, {offset, 0, 0}, .12f));
    }
}

TEST_F(Effects, TexturesCycleFromTheSecond) {
    auto& cycle = prop.Add<ChangeTextures>();
    cycle.mTextures = {std::make_shared<Texture>(Image(1, 1)), std::make_shared<Texture>(Image(1, 1))};
    cycle.mPauseTime = cycle.mDelayTime = .5f;
    for (const int shown : {1, 0, 1}) {
        RunFor(1);
        EXPECT_EQ(renderer.SharedMaterial()->MainTexture(), cycle.mTextures[shown]);
    }
}

TEST_F(Effects, APropWithoutAColourStillGrows) {
    auto& effect = prop.Add<GameGetPropEffectController>();
    effect.ColorChangeFunction = effect.ScaleChangeFunction = true;
    effect.toScale = Vec3(3);
    Frames();
    effect.PlayEffct(true);
    RunFor(.5f);
    EXPECT_TRUE(Near(prop.LocalScale(), Vec3(2), .1f));
    EXPECT_EQ(Logged("You must select a Shader"), 1);
}

TEST_F(Effects, ContentEvadesByAShareOfTheScreenAndComesBack) {
    const auto& camera = CreateObject().SetPosition({0, 0, -5}).Add<Camera>();
    auto& evade = prop.Add<GameSceneContentAutoEvade>();
    evade.evadedHorizontally = true;
    Frames();
    prop.SetPosition(kUp);
    evade.evadedOffset = {.2f, .3f};
    Frames();
    EXPECT_NEAR(camera.WorldToViewportPoint(prop.Position()).x, .7f, .001f);
    evade.evadedOffset = {0, 0};
    Frames();
    EXPECT_TRUE(Near(prop.Position(), kUp));
}

}  // namespace

}  // namespace lark
