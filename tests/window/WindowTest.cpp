// A real window on a virtual X server, worked by xdotool.
#include <fmt/core.h>

#include <future>

#include "engine/Engine.h"
#include "engine/gesture/Gestures.h"
#include "engine/input/Input.h"
#include "engine/system/Files.h"
#include "engine/ui/Build.h"
#include "support/VirtualDesktop.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

// Notes what reaches a button and the gesture recognizers, for the test to read after the run. It
// also ends the run, since Engine::Run returns only once something quits the application.
class Witness : public Component {
public:
    bool clicked = false, wentBack = false;
    Vec2 dragged{0}, draggedWithTwo{0};
    float pinched = 0;

protected:
    void OnCreate() override {
        AddSprite(AddUiRoot(Object()), "common", "next").At(0, 192).Touchable().OnClick([this] { clicked = true; });
        Object().Add<GestureManager>();
        // One recognizer for each finger count, both exclusive, so that a drag with two fingers is
        // not also noted as a drag with one.
        for (const auto& [fingers, total] : {std::pair{1, &dragged}, std::pair{2, &draggedWithTwo}}) {
            auto& drag = Object().Add<DragRecognizer>();
            drag.requiredFingerCount = fingers;
            drag.exclusive = true;
            // The pointer is copied into the handler, as the loop's own variables are gone by the
            // time a gesture comes.
            drag.onGesture.Subscribe(this, [total = total](const DragGesture& gesture) { *total = gesture.totalMove; });
        }
        Object().Add<PinchRecognizer>().onGesture.Subscribe(
            this, [this](const PinchGesture& pinch) { pinched += pinch.delta; });
    }

    void Update() override {
        wentBack = wentBack || Shared<Input>().WentUp(Key::Back);
        // The limit of 60 seconds ends the run even if the key never arrives, and the expectations
        // then fail instead of the test hanging.
        if (wentBack || Time::UnscaledNow() > 60) Shared<Application>().Quit();
    }
};

TEST(Window, MouseAndKeysReachWidgetsAndGestures) {
    // The desktop comes before the engine, which needs its DISPLAY to open a window, and so also
    // outlives it.
    VirtualDesktop desktop(640, 480);
    const TemporaryFolder home;
    Engine engine({.width = 640, .height = 480, .home = home.Path()});
    auto& witness = CreateObject().Add<Witness>();
    // One drawn frame first, so that the window and the button exist before xdotool starts.
    engine.Step(0, Engine::Draw::Yes);

    // The pauses give the engine frames between the events. The left button stands for one finger,
    // the right one for two, and button 4 is the wheel turned up. Escape comes last because it
    // ends the run.
    desktop.Send(
        "mousemove 320 120 sleep 0.3 click 1 sleep 0.3 "
        "mousemove 100 400 mousedown 1 sleep 0.3 mousemove 200 380 sleep 0.3 mousemove 300 350 sleep 0.3 mouseup 1 "
        "sleep 0.3 "
        "mousedown 3 sleep 0.3 mousemove 300 300 sleep 0.3 mousemove 300 250 sleep 0.3 mouseup 3 sleep 0.3 "
        "click --repeat 4 4 sleep 1 key Escape");
    engine.Run();

    EXPECT_TRUE(witness.clicked);
    // The mouse goes from (100, 400) to (300, 350). xdotool counts y from the top and the game
    // from the bottom, so 50 less is 50 upwards. The right button's drag from 350 to 250 likewise
    // gives 100.
    EXPECT_LT(glm::distance(witness.dragged, Vec2(200, 50)), 2);
    EXPECT_LT(glm::distance(witness.draggedWithTwo, Vec2(0, 100)), 2);
    EXPECT_GT(witness.pinched, 0);
    EXPECT_TRUE(witness.wentBack);
    EXPECT_TRUE(World::Current().Faults().empty());
}

// Offered no way to reach a sound card, the game plays on in silence.
TEST(Window, TheGameIsPlayedFromTheCoverToANewDressWithoutASoundCard) {
    const VirtualDesktop desktop(1024, 640);
    const TemporaryFolder home;
    const std::string folder = home.Path().string();
    auto game = std::async(
        std::launch::async, RunShell,
        fmt::format("echo $$ > {0}/pid; ALSOFT_DRIVERS=none exec {1} --size 1024x640 --language en --home {0}", folder,
                    ProgramPath("larkspin")));
    const auto logged = [&](const std::string& text) {
        // The log is read afresh each time, and one that does not exist yet counts as empty.
        return ReadFile(home.Path() / "larkspin.log").value_or("").find(text) != std::string::npos;
    };

    // Like a child, it tries again until something happens.
    const std::pair<const char*, const char*> steps[] = {
        {"mousemove 670 403 click 1", "create new scene :Map"},
        {"mousemove 385 220 click 1 sleep 0.2 mousemove 804 520 click 1", "create new scene :SelectPlace"},
        {"key Escape", "playEnd -> SelectPlace"},
        {"mousemove 843 115 click 1 sleep 0.2 mousemove 730 590 click 1", "create new scene :Dress"},
        {"mousemove 775 120 click 1", "add dress item (main): [dress_002]"},
    };
    for (const auto& [action, outcome] : steps) {
        // An outcome that is already logged is not tried again, so a step stops clicking as soon
        // as it has worked.
        for (int tries = 0; tries < 100 && !logged(outcome); ++tries)
            RunShell(fmt::format("xdotool {} sleep 0.6", action));
        EXPECT_TRUE(logged(outcome)) << outcome;
        // This leaves only the loop, so the game is still ended and its output collected after a
        // failed step.
        if (HasFailure()) break;
    }

    RunShell(fmt::format("kill $(cat {}/pid)", folder));
    const ShellResult result = game.get();
    // The game has to catch the signal and quit in order: RunShell gives -1 for a program that a
    // signal killed.
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(logged("There is no sound card"));
    EXPECT_FALSE(logged("Engine fault") || logged("Missing content"));
}

TEST(Window, WithoutADisplayTheGameSaysSoAndFails) {
    const TemporaryFolder home;
    // The variables are removed explicitly because a VirtualDesktop in an earlier test leaves them
    // set in this process.
    const ShellResult result =
        RunShell(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR={0} {1} --home {0}",
                             home.Path().string(), ProgramPath("larkspin")));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("no display"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace lark
