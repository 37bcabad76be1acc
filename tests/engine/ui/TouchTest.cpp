/*
 * Presses, drags and flicks simulated fingers and a mouse on small UIs and checks which widget
 * answers. A finger sends its events through the shared Pointer, a button under it appends its
 * name to the fixture's list, and the tests compare that list, or a position, with what they
 * expect. Points are given from the middle of the screen, so a button left where it is built
 * reaches 50 units each way from (0, 0). Movements need frames to run before their results can be
 * read.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Mouse.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Build.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Pointer.h"
#include "support/Fingers.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using testing::ElementsAre;

class Touches : public WorldTest {
protected:
    // The pixel at a point of the UI.
    static Vec2 At(float x, float y) { return Vec2(x, y) + Shared<Application>().ScreenSize() / 2.f; }

    // A miss gives the empty string, so comparing with "" asserts that nothing is hit.
    static std::string NameAt(float x, float y) {
        const auto hit = Shared<Pointer>().HitTest(At(x, y));
        return hit ? hit->Name() : "";
    }

    // The handler copies the name but reaches the list through the fixture, so the button must not
    // be clicked after the fixture is gone.
    Built<SpriteWidget> AddButton(SceneObject& parent, const std::string& name) {
        return AddSprite(parent, "common", "white").Named(name).Size(100, 100).OnClick([=, this] {
            heard.push_back(name);
        });
    }

    // Ten cells of 100 in a window of 300.
    ScrollView& AddList() {
        const auto panel = AddScrollPanel(root, "List", {100, 300}, ScrollView::Movement::Vertical);
        // Raised by 100, cell 0 fills the top third of the window, from 50 to 150; cell 1 is in
        // the middle and cell 2 ends at the lower edge, -150.
        SceneObject& grid = AddGrid(panel, {100, 100}, 1).At(0, 100);
        for (int i = 0; i < 10; ++i) AddButton(grid, std::to_string(i)).Scrolls();
        Frames();
        return *panel.Object().Get<ScrollView>();
    }

    SceneObject& root = MakeUiRoot(CreateObject("UI"));
    std::vector<std::string> heard;
};

TEST_F(Touches, ThePressGoesByCameraThenPanelThenDepthThenHierarchy) {
    SceneObject& dialog = MakeUiRoot(CreateObject("Dialog"), 9, 20);
    // Each entry would lose by the rules below its own: "camera" has the lowest depth of the five,
    // and "panel" a lower one than "depth". Between equals the later sibling is in front, so
    // "second" comes before "first".
    const Handle<SceneObject> fromFront[] = {
        AddButton(dialog, "camera").Depth(-9),
        AddButton(AddPanel(root, "Panel", 1), "panel").Depth(-5),
        AddButton(root, "depth").Depth(1),
        AddButton(root, "first"),
        AddButton(root, "second"),
    };
    // A mirrored widget must still be hit, though its width comes out negative.
    fromFront[1]->SetLocalScale({-1, 1, 1});
    for (const char* name : {"camera", "panel", "depth", "second", "first"}) {
        EXPECT_EQ(NameAt(40, 40), name);
        FindObject(name)->SetActive(false);
    }
    EXPECT_EQ(NameAt(40, 40), "");
}

TEST_F(Touches, EachFingerStaysWithItsAreaUntilItLifts) {
    TouchArea& left = *AddButton(root, "left").At(-200, 0).Object().Get<TouchArea>();
    AddButton(root, "right").At(200, 0);
    left.onPress.Subscribe(&left, [&](bool down) { heard.push_back(down ? "down" : "up"); });
    Vec2 dragged{0};
    left.onDrag.Subscribe(&left, [&](Vec2 delta) { dragged += delta; });

    Finger first(At(-200, 0));
    // Switching the area off in the middle of a press must not cut the finger loose: the drag and
    // the "up" below still arrive.
    left.SetEnabled(false);
    Finger(At(200, 0), 1).Lift();
    // The first finger lifts over the right button, but its press began on the left one, so
    // "right" is heard just once, from the second finger.
    first.MoveBy({400, 0}, 100).Lift();
    EXPECT_THAT(heard, ElementsAre("down", "right", "up"));
    EXPECT_EQ(dragged, Vec2(400, 0));
    EXPECT_EQ(Shared<Pointer>().LastHit()->Name(), "right");
}

TEST_F(Touches, ASlipOffTheEdgeStillClicksButTheWheelAndACoveredPressDoNot) {
    AddButton(root, "button");
    // The edge is at 50, so this finger lifts 10 past it and still clicks. The one below ends at
    // 105, which is too far.
    Finger(At(45, 0)).MoveBy({15, 0}, 3).Lift();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("button"));

    Finger(At(45, 0)).MoveBy({60, 0}, 3).Lift();
    for (const bool down : {true, false}) Shared<Mouse>().FeedButton(Mouse::Button::Right, down, At(0, 0));
    Shared<Mouse>().FeedWheel(1);
    RunFor(1);
    EXPECT_TRUE(Shared<Pointer>().LastHit());
    const Finger held(At(0, 0));
    // The new button lies over the held one at the moment of release, and neither of them may hear
    // a click.
    AddButton(root, "dialog").Depth(5);
    held.Lift();
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Touches, AClickIsHeardUnlessItsSoundOrAllClickSoundsAreOff) {
    ClickSound& sound = AddButton(root, "button").Add<ClickSound>();
    sound.clip = Load<AudioClip>("sfx_click");
    for (const auto& [enabled, volume] : {std::pair(false, 1.f), std::pair(true, 0.f), std::pair(true, 1.f)}) {
        sound.SetEnabled(enabled);
        Shared<ClickSound::Settings>().volume = volume;
        Shared<Mixer>().StartRecording();
        Finger(At(0, 0)).Lift();
        RunFor(.3f);
        const bool audible = std::ranges::any_of(Shared<Mixer>().TakeRecording(), [](float s) { return s > .01f; });
        EXPECT_EQ(audible, enabled && volume > 0);
    }
}

TEST_F(Touches, AListIsClippedAndOnlyADragThatScrollsItCancelsTheClick) {
    ScrollView& list = AddList();
    EXPECT_EQ(NameAt(0, -140), "2");
    EXPECT_EQ(NameAt(0, -160), "");
    // Cell 4 is centred at -300, wholly below the window, so it has no rectangle at all on the
    // screen.
    EXPECT_FALSE(FindObject("4")->Get<TouchArea>()->ScreenRect());

    Finger(At(0, 0)).MoveBy({6, 16}, 4).Lift();
    EXPECT_EQ(list.Object().LocalPosition().y, 0);
    // The rest before lifting takes the speed out of the drag, so the list stays at about 150.
    // That brings cell 4 up to -150, where its upper half, 50 high, shows.
    Finger(At(0, -100)).MoveBy({0, 172}, 20).Rest(30).Lift();
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("1"));
    EXPECT_NEAR(list.Object().LocalPosition().y, 150, 1);
    EXPECT_NEAR(FindObject("4")->Get<TouchArea>()->ScreenRect()->height, 50, 1);
}

TEST_F(Touches, AFlickGlidesOnAndTheListSpringsBackFromEitherEnd) {
    ScrollView& list = AddList();
    Finger(At(0, -100)).MoveBy({0, 300}, 6).Lift();
    RunFor(3);
    // Ten cells of 100 less the window of 300 leave 700 to scroll.
    EXPECT_NEAR(list.Object().LocalPosition().y, 700, .01);

    list.ResetPosition();
    Finger finger(At(0, 100));
    finger.MoveBy({0, -200}, 20);
    EXPECT_LT(list.Object().LocalPosition().y, -30);
    // The cell under the finger goes, so no release reaches it.
    FindObject("0")->Get<DragScroll>()->Destroy();
    RunFor(2);
    EXPECT_NEAR(list.Object().LocalPosition().y, 0, .01);
    finger.Lift();
}

TEST_F(Touches, AListThatSnapsComesToRestOnAWholeRow) {
    // A slow drag ends at the nearer row, a flick glides on to the end, and one past the start comes back.
    const struct {
        // A drag moves the list by less than its own length: 172 gave 150 in the test above. So
        // 152 leaves it nearer to 100 than to 200, and 212 nearer to 200.
        float drag;
        int frames;
        bool flick;
        float rest;
    } cases[] = {{152, 20, false, 100}, {212, 20, false, 200}, {300, 6, true, 700}, {-200, 20, false, 0}};
    ScrollView& list = AddList();
    list.snap = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        list.ResetPosition();
        Finger finger(At(0, 0));
        finger.MoveBy({0, c.drag}, c.frames);
        if (!c.flick) finger.Rest(30);
        finger.Lift();
        RunFor(3);
        EXPECT_NEAR(list.Object().LocalPosition().y, c.rest, .01);
        EXPECT_FALSE(list.IsDragging());
    }
}

TEST_F(Touches, ASpringSlidesTheContentsOutOfTheWindowAndTheyStayThere) {
    ScrollView& list = AddList();
    // The spring has to run on real time, as a paused game still moves its panels.
    Time::SetScale(0);
    const PanelSpring& spring = PanelSpring::Begin(list.Object(), {0, -300, 0}, 13);
    ASSERT_TRUE(RunUntil([&] { return !spring.Enabled(); }, 1));
    RunFor(1);
    // The clip offset goes up by as much as the panel goes down, so the window stays in place. The
    // cells have left it, and a press in the middle finds only the list itself.
    EXPECT_NEAR(list.Object().Get<Panel>()->clipOffset.y, 300, .01);
    EXPECT_EQ(NameAt(0, 0), "List");
}

TEST_F(Touches, ASliderJumpsToAPressOnItsTrackButNotToOneOnItsThumb) {
    Slider& slider =
        AddSlider(root, "Slider",
                  {"common", "slider_track", "slider_thumb", "slider_fill", {32, 400}, Slider::Direction::TopToBottom});
    std::vector<float> values;
    slider.onChange.Subscribe(&slider, [&](Slider&) { values.push_back(std::round(slider.Value() * 100)); });
    slider.onDragFinished.Subscribe(&slider, [&] { values.push_back(-1); });
    slider.SetValue(.1f);
    Frames(2);
    Finger(At(0, 0)).Lift();
    Finger(At(0, 20)).MoveBy({0, -100}).MoveBy({0, -300}).MoveBy({0, -10}).Lift();
    // SetValue reports the 10, and the press halfway down the track the 50. The next press, 20
    // above the middle, is on the thumb and changes nothing; moving 100 of the track's 400 adds
    // 25, the next 300 are held at 100, and the last 10 report no change.
    EXPECT_THAT(values, ElementsAre(10, 50, -1, 75, 100, -1));
    EXPECT_EQ(slider.thumb->LocalPosition(), Vec3(0, -200, 0));
}

TEST_F(Touches, AnchorsAndStretchesAreRightAtOnceAndAfterAResizeWithoutDrawing) {
    Handle<TouchArea> corner;
    Handle<SpriteWidget> cover;
    MakeTemplate("Screen", [&](SceneObject& screen) {
        MakeUiRoot(screen, 9);
        corner = AddButton(AddAnchor(screen, Side::TopRight, {-50, -50}), "corner").Object().Get<TouchArea>();
        cover = AddSprite(screen, "common", "white").Size(400, 300).Stretched(Stretch::Mode::Cover);
    })->Instantiate();
    // No frame has run since the template was instantiated. On a screen of 1366 by 768, a button
    // of 100 in the corner starts at (1266, 668).
    EXPECT_LT(glm::distance(corner->ScreenRect()->Min(), Vec2(1266, 668)), .01);

    Shared<Application>().screenWidth = 3584;
    Shared<Application>().screenHeight = 1536;
    Frames();
    EXPECT_LT(glm::distance(corner->ScreenRect()->Min(), Vec2(3384, 1336)), .01);
    // Twice the height doubles the scale, so the screen measures 1792 by 768 units. Covering that
    // width takes 400 by 300 times 4.48, which is 1792 by 1344.
    EXPECT_LT(glm::distance(cover->size, Vec2(1792, 1344)), .01);
}

}  // namespace
}  // namespace lark
