/*
 * Checks the small visual components one by one: scrolling and cycling textures, colour and scale
 * changes, frame loops, trails, ratings, localised text and fades. The fixture supplies one prop
 * with a renderer and a fresh material, and most cases add a component, set its public fields and
 * let time run. Checks are mostly placed between two changes rather than on one, so a frame more
 * or less does not upset them.
 */
#include "core/ZimoGlobalDefs.h"
#include "core/effects/ChangeAniSpeed.h"
#include "core/effects/ChangeTextures.h"
#include "core/effects/ChangeUV.h"
#include "core/effects/ClickButton.h"
#include "core/effects/GameGetPropEffectController.h"
#include "core/effects/GameObjectTrailController.h"
#include "core/effects/GameSceneContentAutoEvade.h"
#include "core/effects/GameUILabelLocalization.h"
#include "core/effects/SpriteAnimation.h"
#include "core/effects/SpriteChangeAnimation.h"
#include "core/effects/ZimoUIAtlasLocalize.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Files.h"
#include "engine/ui/SpriteWidget.h"
#include "engine/ui/TextureWidget.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace lark {

namespace {

class Effects : public WorldTest {
protected:
    // The prop gets a material of its own here, because the scrolling and colour effects are read
    // back from the renderer's material.
    Effects() { renderer.SetMaterial(Material::Make(Shader::kUnlit)); }

    SceneObject& prop = CreateObject("prop");
    MeshRenderer& renderer = prop.Add<MeshRenderer>();
};

// A pass takes half a second, so two passes take one second and a rest of one second follows. The
// checks fall at 0.25, 0.75, 1.25, 1.75 and 2.25 seconds: twice halfway through a pass, twice at
// rest, then halfway through the next round.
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

// The first texture counts as already shown, so the cycle begins with index 1 and comes back to 0
// a second later.
TEST_F(Effects, TexturesCycleFromTheSecond) {
    auto& cycle = prop.Add<ChangeTextures>();
    cycle.mTextures = {std::make_shared<Texture>(Image(1, 1)), std::make_shared<Texture>(Image(1, 1))};
    cycle.mPauseTime = cycle.mDelayTime = .5f;
    for (const int shown : {1, 0, 1}) {
        RunFor(1);
        EXPECT_EQ(renderer.SharedMaterial()->MainTexture(), cycle.mTextures[shown]);
    }
}

// The material has no colour to change, which is logged once and must not stop the growth. Halfway
// from scale 1 to 3 the prop is at 2.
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
    // Moved after the component has started, so the place to come back to is the new one and not
    // the origin.
    prop.SetPosition(kUp);
    evade.evadedOffset = {.2f, .3f};
    Frames();
    // The prop stands in the middle of the view, at 0.5, and the offset adds 0.2 of the screen's
    // width.
    EXPECT_NEAR(camera.WorldToViewportPoint(prop.Position()).x, .7f, .001f);
    evade.evadedOffset = {0, 0};
    Frames();
    EXPECT_TRUE(Near(prop.Position(), kUp));
}

// Black to white takes one second and white to black two. At 1.75 seconds a loop is 0.75 / 2 into
// the way down, which leaves 0.625. Swinging uses only the first second and runs it backwards,
// which leaves 0.25.
TEST_F(Effects, APropRunsThroughItsColoursOrSwingsBetweenTwo) {
    const struct {
        WrapMode mode;
        float redAfterwards;
    } cases[] = {{WrapMode::Loop, .625f}, {WrapMode::PingPong, .25f}, {WrapMode::Once, 0}};
    for (const auto& [mode, red] : cases) {
        // A new material for each mode, so that no colour is carried over from the one before.
        renderer.SetMaterial(Material::Make("Larkspin/Speed Line"));
        auto& effect = CreateObject().Add<GameGetPropEffectController>();
        effect.targetGameObject = prop;
        effect.ColorAutoChange = true;
        effect.changeWrapMode = mode;
        effect.mColorDuration = {1, 2};
        effect.mColor = {Color::Black, Color::White, Color::Black};
        RunFor(1.75f);
        EXPECT_NEAR(renderer.SharedMaterial()->GetColor("_TintColor").r, red, .06f);
        // Otherwise the old effect would go on colouring the same prop during the next case.
        effect.Object().Destroy();
    }
}

TEST_F(Effects, PicturesLoopFromAListOrByTheirNumbers) {
    Shared<Paths>().data = home.Path();
    // Each picture has its own width, so the width on show tells which picture it is.
    for (const int width : {1, 2, 3})
        WriteFile(home.Path() / fmt::format("resources/spark00{}.png", width), EncodePng(Image(width, 1)));
    // Looks at 0.25, 0.75, 1.25 and 1.75 seconds, the middle of each half-second frame, and
    // strings the widths together.
    const auto widthsShown = [](const ObjectTemplate::Builder& addLoop) {
        const auto prefab = MakeTemplate("loop", [&](SceneObject& root) {
            root.Add<TextureWidget>();
            addLoop(root);
        });
        const auto widget = prefab->Instantiate().Get<TextureWidget>();
        std::string widths;
        for (const float wait : {.25f, .5f, .5f, .5f}) {
            RunFor(wait);
            widths += std::to_string(widget->texture->Width());
        }
        return widths;
    };
    const auto listed = [](SceneObject& root) {
        auto& loop = root.Add<SpriteAnimation>();
        loop.m_Sprites = {Load<Texture>("spark001"), Load<Texture>("spark003")};
        loop.timeDuration = .5f;
        // Starts with the second entry, so the picture of width 3 comes first.
        loop.StartFarme = 1;
    };
    const auto numbered = [](SceneObject& root) {
        auto& loop = root.Add<SpriteChangeAnimation>();
        loop.mPrefix = "spark";
        // The highest index counts from zero, so 2 stands for three pictures. Two frames a second
        // show each for half a second.
        loop.maxIndex = loop.framesPerSecond = 2;
    };
    EXPECT_EQ(widthsShown(listed), "3131");
    EXPECT_EQ(widthsShown(numbered), "1231");
}

TEST_F(Effects, ATrailWhirlsByTheFrameAndShortens) {
    auto& trail = CreateObject().SetPosition({1, 0, 0}).Add<Trail>();
    trail.Object().Add<GameObjectTrailController>();
    // Eighteen frames make a quarter turn, five degrees each. The turn is counted in frames, so
    // this steps frames and not seconds.
    Frames(18);
    EXPECT_TRUE(Near(trail.Object().Position(), {0, 0, 1}, .01f));
    RunFor(12);
    EXPECT_NEAR(trail.TrailTime(), .2f, .01f);
}

TEST_F(Effects, TheRatingKeyShowsOneRatingForASecondAtItsOwnSpeed) {
    auto& tester = prop.Add<ClickButton>();
    // Fills all four slots of the tester with hidden ratings that differ in nothing, because the
    // case does not depend on which one is picked.
    for (auto* rating : {&tester.mScorePerfect, &tester.mScoreGood, &tester.mScoreCool, &tester.mScoreMiss}) {
        *rating = prop.AddChild("rating").SetActive(false);
        auto& animator = (*rating)->Add<Animator>();
        animator.AddClip(AnimationClip("Dance_UI_Cool_Effect", {{"", "position", {{0, Vec3(0)}, {1, kUp}}}}));
        animator.defaultClip = "Dance_UI_Cool_Effect";
        (*rating)->Add<ChangeAniSpeed>().mSpeed = .5f;
    }
    // The press and the release each get a frame of their own, so that the key is seen going down
    // and up.
    for (const bool down : {true, false}) {
        Shared<Input>().FeedKey(Key::A, down);
        Frames();
    }
    RunFor(.8f);
    const auto shown = prop.GetAllInChildren<Animator>();
    ASSERT_EQ(shown.size(), 1);
    // The clip rises one unit in a second, so 0.8 seconds at half speed reach 0.4.
    EXPECT_NEAR(shown.front()->Object().LocalPosition().y, .4f, .05f);
    RunFor(.3f);
    // At 1.1 seconds the rating is hidden again, although its clip is only half through.
    EXPECT_FALSE(prop.GetInChildren<Animator>());
}

TEST_F(Effects, ALabelAndAnAtlasFollowTheLanguage) {
    Shared<Localization>().SetLanguage("language_ru");
    const auto& label = CreateObject().Add<Label>();
    label.Object().Add<GameUILabelLocalization>().mTextTitleStr = "txt_rate_now";
    const auto& sprite = CreateObject().Add<SpriteWidget>();
    auto& localize = sprite.Object().Add<ZimoUIAtlasLocalize>();
    localize.key = "txt_rate_now";
    // The atlas to use when the translated name does not lead to one.
    localize.SetValue("common");
    Frames();
    EXPECT_EQ(label.text, "Оценить");

    // Both components are already running, so the change has to reach them. The English text of
    // the key names no atlas, which is logged, and the sprite stays on the common one.
    Shared<Localization>().SetLanguage("language_en");
    EXPECT_EQ(Logged("Load Atlas Failed. [Rate us]"), 1);
    EXPECT_EQ(sprite.atlas, Load<Atlas>("common"));
}

TEST_F(Effects, APictureEasesOutAndIn) {
    auto& widget = CreateObject().Add<TextureWidget>();
    // Out comes first, because the picture starts opaque and fading in needs it to be clear.
    for (const bool in : {false, true}) {
        const RoutineHandle ease = widget.Start(ZimoGlobalDefs::EaseUITexture(widget, .5f, in));
        RunFor(.1f);
        EXPECT_NEAR(widget.color.a, .5f, .3f);
        RunFor(.5f);
        // The flag doubles as the expected alpha: false is 0 and true is 1. The end value has to
        // be exact, with no remainder from the easing.
        EXPECT_EQ(widget.color.a, in);
        EXPECT_FALSE(ease.IsRunning());
    }
}

}  // namespace

}  // namespace lark
