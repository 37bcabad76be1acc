/*
 * Feeds fingers, mouse and keys to the gesture recognizers and compares the beginnings and ends
 * that they report. The fixture puts the recognizers on one object, where their handlers write to
 * heard in the order of the events, while the moves in between are summed in updates. Clicks,
 * right-button drags and the wheel are expected to reach the same recognizers as fingers do.
 */
#include <gmock/gmock.h>

#include "engine/gesture/Gestures.h"
#include "engine/input/Mouse.h"
#include "support/Fingers.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The recognizers of the game, each writing down its beginnings and ends.
class Gestures : public WorldTest {
protected:
    // The members declared below are initialized before this body runs, so host is there to add to
    // and the handlers have their lists.
    Gestures() {
        host.Add<GestureManager>();
        Add<TapRecognizer>().onGesture.Subscribe(&host, [this](const auto&) { heard.push_back("tap"); });
        Add<DragRecognizer>().onGesture.Subscribe(&host, [this](const auto& g) { Note("drag", g.phase, g.deltaMove); });
        auto& two = Add<DragRecognizer>();
        two.requiredFingerCount = 2;
        two.onGesture.Subscribe(&host, [this](const auto& g) { Note("drag2", g.phase, g.deltaMove); });
        // The change of a pinch goes into x, so that updates serves pinches and drags alike.
        Add<PinchRecognizer>().onGesture.Subscribe(&host, [this](const auto& g) {
            Note("pinch", g.phase, {g.delta, 0});
        });
        Add<SwipeRecognizer>().onGesture.Subscribe(&host, [this](const auto& g) {
            heard.push_back(g.direction == SwipeDirection::Left ? "swipe left" : "swipe");
        });
        Add<LongPressRecognizer>().onGesture.Subscribe(&host, [this](const auto&) { heard.push_back("hold"); });
        Add<FingerDownDetector>().onFinger.Subscribe(&host, [this](const auto&) { ++downs; });
        Add<FingerUpDetector>().onFinger.Subscribe(&host, [this](const auto&) { ++ups; });
    }

    template <class T>
    T& Add() {
        T& recognizer = host.Add<T>();
        recognizer.exclusive = true;
        return recognizer;
    }

    // A phase that is neither Updated nor Started is written down as an end.
    void Note(const std::string& name, GesturePhase phase, Vec2 delta) {
        if (phase == GesturePhase::Updated) {
            updates += delta;
        } else {
            heard.push_back(phase == GesturePhase::Started ? name : name + " end");
        }
    }

    SceneObject& host = CreateObject("Gestures");
    std::vector<std::string> heard;
    Vec2 updates{0};
    int downs = 0, ups = 0;
};

TEST_F(Gestures, OneFingerIsReadByHowFarAndHowFastItGoes) {
    struct Case {
        int screenHeight;
        Vec2 move;
        int frames, restFrames;
        std::vector<std::string> expected;
    };
    // Distances count relative to the screen: 30 pixels are a drag at a height of 768 but a tap at
    // 3072, where they equal 7.5. A swipe needs speed at the moment of lifting, so resting for 20
    // frames or taking 120 for the same way leaves only the drag. The diagonal one is a swipe, but
    // not to the left. A finger held still for 90 frames gives a hold, and a tap as well when it
    // lifts.
    const Case cases[] = {
        {768, {5, 0}, 3, 0, {"tap"}},
        {768, {30, 0}, 3, 0, {"drag", "drag end"}},
        {3072, {30, 0}, 3, 0, {"tap"}},
        {768, {-300, 40}, 12, 0, {"drag", "drag end", "swipe left"}},
        {768, {-300, -300}, 12, 0, {"drag", "drag end", "swipe"}},
        {768, {-300, 40}, 12, 20, {"drag", "drag end"}},
        {768, {-300, 40}, 120, 0, {"drag", "drag end"}},
        {768, {0, 0}, 1, 90, {"hold", "tap"}},
    };
    for (const Case& c : cases) {
        Shared<Application>().screenHeight = c.screenHeight;
        Finger({600, 400}).MoveBy(c.move, c.frames).Rest(c.restFrames).Lift();
        // Empties the list for the next case.
        EXPECT_EQ(std::exchange(heard, {}), c.expected) << "case " << &c - cases;
    }
}

TEST_F(Gestures, ASecondFingerTurnsADragIntoAPinchAndTheLeftoverFingerBeginsNothing) {
    Finger first({600, 400});
    first.MoveBy({40, 0}, 4);
    Finger({800, 400}, 1).MoveBy({100, 0}, 10).Lift();
    // The finger left over goes another 200 pixels, enough for a drag, yet nothing may be added.
    first.MoveBy({-200, 0}, 5).Lift();
    EXPECT_THAT(heard, ElementsAre("drag", "drag end", "pinch", "pinch end"));
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

TEST_F(Gestures, ACancelledTouchEndsItsDragAndIsNoTapOrSwipe) {
    // Without the cancelling, 0 pixels would be a tap and 300 in 5 frames a swipe.
    for (const float distance : {0.f, 300.f}) {
        Finger finger({600, 400});
        finger.MoveBy({distance, 0}, 5);
        Shared<Input>().CancelTouches();
        finger.Lift();
    }
    EXPECT_THAT(heard, ElementsAre("drag", "drag end"));
    // One for each finger: the lift after the cancelling does not count again.
    EXPECT_EQ(ups, 2);
}

TEST_F(Gestures, ClicksAndKeysWithinOneFrameAreAllShown) {
    // All of this is fed before any frame runs. The eight frames below leave room for the events
    // to show one after another.
    for (const bool down : {true, false, true, false}) Shared<Mouse>().FeedButton(Mouse::Button::Left, down, {9, 9});
    for (const bool down : {true, false}) Shared<Input>().FeedKey(Key::Back, down);
    int keyDowns = 0, keyUps = 0;
    for (int i = 0; i < 8; ++i) {
        Frames();
        keyDowns += Shared<Input>().WentDown(Key::Back);
        keyUps += Shared<Input>().WentUp(Key::Back);
    }
    EXPECT_THAT(heard, ElementsAre("tap", "tap"));
    EXPECT_EQ(keyDowns, 1);
    EXPECT_EQ(keyUps, 1);
}

TEST_F(Gestures, TheRightButtonDragsWithTwoFingers) {
    auto& mouse = Shared<Mouse>();
    mouse.FeedButton(Mouse::Button::Right, true, {600, 400});
    for (int x = 600; x <= 700; x += 10) {
        mouse.FeedMove({x, 400});
        Frames();
    }
    mouse.FeedButton(Mouse::Button::Right, false, {700, 400});
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("drag2", "drag2 end"));
    // The mouse goes 100 pixels in steps of 10. Note sums only the updates, and 10 pixels have
    // passed before those begin.
    EXPECT_EQ(updates, Vec2(90, 0));
    EXPECT_EQ(downs, 0);
}

TEST_F(Gestures, TheWheelPinchesByTheSameAmountForEachNotchOnAnyScreen) {
    // Gives the sum of the pinch's changes, with time enough for the pinch to end by itself.
    const auto roll = [&](float notches) {
        updates = {};
        Shared<Mouse>().FeedWheel(notches);
        RunFor(1.5f);
        return updates.x;
    };
    const float notch = roll(1);
    EXPECT_GT(notch, 10);
    EXPECT_THAT(heard, ElementsAre("pinch", "pinch end"));
    Shared<Application>().screenHeight = 2160;
    EXPECT_NEAR(roll(-3), -3 * notch, 1);
    // A wild roll may be limited, but not to 30 notches or fewer.
    EXPECT_LT(roll(-100), -30 * notch);
    EXPECT_EQ(downs, 0);
    // No touch may be left behind once the pinches are over.
    EXPECT_THAT(Shared<Input>().Touches(), IsEmpty());
}

}  // namespace
}  // namespace lark
