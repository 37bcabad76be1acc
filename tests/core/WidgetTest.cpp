/*
 * Puts single widgets under a UI root in a small world and checks how they look and what they
 * report. A test builds its widget, feeds a finger or calls the widget directly, lets frames or
 * time pass where needed, and reads sprite names, scale, colour, position or events. Fades and
 * purges are coroutines: a component has to start them and frames have to carry them on.
 */
#include "core/ZimoGlobalDefs.h"
#include "core/widgets/ZimoUIFrameSpriteButton.h"
#include "core/widgets/ZimoUIScreenMask.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Time.h"
#include "support/Fingers.h"
#include "support/Near.h"
#include "support/WorldTest.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Motion.h"

namespace lark {

namespace {

class Widgets : public WorldTest {
protected:
    SceneObject& ui = MakeUiRoot(CreateObject("UI"));
    const Vec2 middle = Shared<Application>().ScreenSize() / 2.f;
};

TEST_F(Widgets, AButtonLooksPressedByItselfOnlyWhileNobodyListens) {
    const auto button = AddIdButton(ui, GameButtonId::Common_Next, "next").Scale(2);
    const auto scaleWhilePressed = [&] {
        Frames();
        const Finger finger(middle);
        const float scale = button.Object().LocalScale().x;
        finger.Lift();
        return scale;
    };
    EXPECT_FLOAT_EQ(scaleWhilePressed(), 2.2f);
    // A press shows 2 * 1.1 = 2.2. The second one would show 2.42 if letting go had not restored
    // the scale.
    EXPECT_FLOAT_EQ(scaleWhilePressed(), 2.2f);

    int clicks = 0;
    button->onWidgetClicked.Subscribe(&ui, [&](auto&) { ++clicks; });
    EXPECT_FLOAT_EQ(scaleWhilePressed(), 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ASwitchKeepsItsPressedLookWhenItIsTurnedOff) {
    const auto button = AddSwitchButton(ui, GameButtonId::Common_Music, "music_on", "music_off");
    button->contentData->selectedSprite = "ok";
    button->contentData->offSelectedSprite = "close";
    Frames();
    button->SetPressed(true);
    button->SetIsOn(false);
    EXPECT_EQ(button->target->spriteName, "close");
    button->SetPressed(false);
    EXPECT_EQ(button->target->spriteName, "music_off");
    EXPECT_TRUE(Near(button.Object().LocalScale(), Vec3(1)));
}

TEST_F(Widgets, AFrameButtonFindsItsFrameByName) {
    SceneObject& object = ui.AddChild("Button");
    // The icon is added first, so a button that took its first sprite for the frame would fail
    // here.
    const auto icon = AddSprite(object, kCommonAtlas, "star"),
               frame = AddSprite(object, kCommonAtlas, "cell").Named("IconFrame");
    auto& button = object.Add<ZimoUIFrameSpriteButton>();
    button.contentData = std::make_shared<ZimoUIFrameSpriteButtonData>("star", "cell", "cell_selected");
    button.SetDepth(10);
    button.SetPressed(true);
    EXPECT_EQ(frame->spriteName, "cell_selected");
    EXPECT_EQ(icon->spriteName, "star");
    EXPECT_EQ(icon->depth, 11);
}

TEST_F(Widgets, TheMaskFadesAlongAnyCurveWhileTimeStandsStill) {
    // Alpha is 1 minus the progress of the curve. EaseInOut gives 3 * .25^2 - 2 * .25^3 = .156, so
    // .844. The linear curve is scaled to its own range: a quarter of its length gives 8, and (8 -
    // 9) / (5 - 9) = .25, so .75. A curve that ends at its starting value, or has no keys, fades
    // evenly.
    const struct {
        Curve curve;
        float alphaAtAQuarter;
    } cases[] = {
        {Curve::EaseInOut(), .844f},
        {Curve::Linear({{0, 9}, {4, 5}}), .75f},
        {Curve{{{0, 1}, {.5f, 3}, {1, 1}}}, .75f},
        {Curve{}, .75f},
    };
    Time::SetScale(0);
    const auto mask = AddTexture(ui, TextureRef()).Add<ZimoUIScreenMask>();
    for (const auto& [curve, alpha] : cases) {
        mask->fadeCurve = curve;
        mask->Start(mask->FadeMask(Color::White, 0));
        mask->Start(mask->FadeMask(Color::Clear, 1));
        RunFor(.25f);
        EXPECT_NEAR(mask->MaskColor().a, alpha, .02f);
        // The colour is the target's at once and alpha alone fades. If red were blended too, it
        // would be near .75 here.
        EXPECT_EQ(mask->MaskColor().r, 0);
        RunFor(1);
        EXPECT_EQ(mask->MaskColor(), Color::Clear);
    }
}

TEST_F(Widgets, APanelTurnsRoundWhereItStandsAndReportsOnlyWhereItEnds) {
    SceneObject& panel = ui.AddChild("Panel");
    auto& player = MakeSliding(panel, {300, 0});
    std::string events;
    player.onUIAppeared.Subscribe(&ui, [&](auto&) { events += "in "; });
    player.onUIDisappeared.Subscribe(&ui, [&](auto&) { events += "out "; });

    player.Appear();
    RunFor(1);
    player.Disappear();
    RunFor(.15f);
    const float turningPoint = panel.LocalPosition().x;
    player.Appear();
    EXPECT_GT(turningPoint, 10);
    EXPECT_NEAR(panel.LocalPosition().x, turningPoint, 1);
    RunFor(1);
    // There is no "out", because the panel turned back before it had disappeared.
    EXPECT_EQ(events, "in in ");
    EXPECT_NEAR(panel.LocalPosition().x, 0, .01f);
    player.Appear();
    // The panel is already in place, so it reports at once, with no frame in between.
    EXPECT_EQ(events, "in in in ");
}

TEST_F(Widgets, ATextureIsCroppedAboutItsCentre) {
    const auto widget = AddTexture(ui, std::make_shared<Texture>(Image(100, 100)));
    ZimoGlobalDefs::NormalizeUITextureUVRect(widget.Size(200, 100), false);
    // The widget is twice as wide as it is high and the texture square, so half the height shows,
    // starting at (1 - .5) / 2 = .25.
    EXPECT_EQ(widget->uvRect, (Rect{0, .25f, 1, .5f}));
    ZimoGlobalDefs::NormalizeUITextureUVRect(widget.Size(100, 200), true);
    EXPECT_EQ(widget->uvRect, (Rect{.25f, 0, .5f, 1}));
}

TEST_F(Widgets, OnePurgeRunsAtATimeAndAStoppedOneBlocksNoOther) {
    auto& host = ui.Add<Component>();
    host.Start(ZimoGlobalDefs::CleanUnusedAssets()).Stop();
    host.Start(ZimoGlobalDefs::CleanUnusedAssets());
    host.Start(ZimoGlobalDefs::CleanUnusedAssets());
    Frames(3);
    // A stopped purge that still held its place would make this 0, and two running side by side
    // would make it 2.
    EXPECT_EQ(Logged("]CleanUnusedAssets : "), 1);
}

}  // namespace

}  // namespace lark
