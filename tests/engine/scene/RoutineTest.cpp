/*
 * Checks when each kind of wait lets a routine go on, and what ends a routine early. Tests start
 * coroutines on a host component; most push the frame number into `frames` as they resume, and the
 * list is compared after a fixed number of frames. A wait that must not end is proved by the entry
 * it leaves out.
 */
#include "support/WorldTest.h"

namespace lark {
namespace {

struct Routines : WorldTest {
    Component& host = CreateObject("host").Add<Component>();
    std::vector<int64_t> frames;  // in which a routine went on

    Routine NoteAfter(Wait wait) {
        co_await wait;
        frames.push_back(Time::Frame());
    }
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
    // The fixture comes in as a parameter, which the coroutine's frame copies; a capture would
    // live in the lambda object and be gone after this statement.
    host.Start([](Routines* test) -> Routine {
        co_await test->NoteAfter(Until([] { return true; }));
        co_await test->NoteAfter(NextFrame());
        co_await test->NoteAfter(EndOfFrame());
        co_await test->NoteAfter(EndOfFrame());
        co_await test->NoteAfter(Seconds(1));
        co_await test->host.Start(test->NoteAfter(Until([] { return Time::Frame() == 70; })));
        Time::SetScale(0);
        co_await test->NoteAfter(UnscaledSeconds(.5f));
        // With the scale at 0 this wait outlasts the 200 frames, hence seven entries for eight
        // waits.
        co_await test->NoteAfter(Seconds(.1f));
    }(this));
    Frames(200);
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 1, 1, 2, 62, 70, 101}));
}

TEST_F(Routines, StopWithTheirHostAndReleaseWhatTheyHold) {
    struct Case {
        std::function<void(Component&)> act;
        bool stops;
    };
    const Case cases[] = {{[](Component& c) { c.SetEnabled(false); }, false},
                          {[](Component& c) { c.Object().Parent()->SetActive(false).SetActive(true); }, true},
                          {[](Component& c) { c.Destroy(); }, true},
                          {[](Component& c) { c.StopAllRoutines(); }, true}};
    const auto inner = [](std::shared_ptr<int> held) -> Routine { co_await Seconds(100); };
    for (const Case& c : cases) {
        auto held = std::make_shared<int>();
        Component& other = CreateObject().AddChild("child").Add<Component>();
        // The outer coroutine's frame owns `nested`, whose frame owns a copy of `held`; a count
        // back at 1 shows that both were freed.
        const RoutineHandle routine = other.Start([](Routine nested) -> Routine { co_await nested; }(inner(held)));
        c.act(other);
        Frames();
        EXPECT_EQ(routine.IsRunning(), !c.stops);
        EXPECT_EQ(held.use_count(), c.stops ? 1 : 2);
    }
}

TEST_F(Routines, OneThatDeactivatesItsOwnHostRunsOnToItsNextWait) {
    host.Start([](Routines* test) -> Routine {
        test->host.Object().SetActive(false);
        test->frames.push_back(-1);
        co_await test->NoteAfter(NextFrame());
    }(this));
    Frames(2);
    EXPECT_EQ(frames, std::vector<int64_t>{-1});
}

TEST_F(Routines, AFaultEndsTheWholeChainAndNothingElse) {
    const auto faulty = []() -> Routine {
        co_await NextFrame();
        Handle<Component>()->Destroy();
    };
    // `second` is made before the fault but not awaited, so it adds no frame. The 3 comes from the
    // separate routine: .05 s at 60 frames a second.
    host.Start([](Routine first, Routine second) -> Routine {
        co_await first;
        co_await second;
    }(faulty(), NoteAfter(NextFrame())));
    host.Start(NoteAfter(Seconds(.05f)));
    Frames(5);
    EXPECT_EQ(frames, std::vector<int64_t>{3});
    EXPECT_EQ(world->Faults().size(), 1u);
    world->ForgetFaults();
}

}  // namespace
}  // namespace lark
