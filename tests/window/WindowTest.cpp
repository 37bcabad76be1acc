// A real window on a virtual X server, worked by xdotool.
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/gesture/Gestures.h"
#include "engine/input/Input.h"
#include "engine/ui/Build.h"
#include "support/VirtualDesktop.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

class Witness : public Component {
public:
    bool clicked = false, wentBack = false;
    Vec2 dragged{0}, draggedWithTwo{0};
    float pinched = 0;

protected:
    void OnCreate() override {
        AddSprite(AddUiRoot(Object()), "common", "next").At(0, 192).Touchable().OnClick([this] { clicked = true; });
        Object().Add<GestureManager>();
        for (const auto& [fingers, total] : {std::pair{1, &dragged}, std::pair{2, &draggedWithTwo}}) {
            auto& drag = Object().Add<DragRecognizer>();
            drag.requiredFingerCount = fingers;
            drag.exclusive = true;
            drag.onGesture.Subscribe(this, [total = total](const DragGesture& gesture) { *total = gesture.totalMove; });
        }
        Object().Add<PinchRecognizer>().onGesture.Subscribe(
            this, [this](const PinchGesture& pinch) { pinched += pinch.delta; });
    }

    void Update() override {
        wentBack = wentBack || Shared<Input>().WentUp(Key::Back);
        if (wentBack || Time::UnscaledNow() > 60) Shared<Application>().Quit();
    }
};

TEST(Window, MouseAndKeysReachWidgetsAndGestures) {
    VirtualDesktop desktop(640, 480);
    const TemporaryFolder home;
    Engine engine({.width = 640, .height = 480, .home = home.Path()});
    auto& witness = CreateObject().Add<Witness>();
    engine.Step(0, Engine::Draw::Yes);

    desktop.Send(
        "mousemove 320 120 sleep 0.3 click 1 sleep 0.3 "
        "mousemove 100 400 mousedown 1 sleep 0.3 mousemove 200 380 sleep 0.3 mousemove 300 350 sleep 0.3 mouseup 1 "
        "sleep 0.3 "
        "mousedown 3 sleep 0.3 mousemove 300 300 sleep 0.3 mousemove 300 250 sleep 0.3 mouseup 3 sleep 0.3 "
        "click --repeat 4 4 sleep 1 key Escape");
    engine.Run();

    EXPECT_TRUE(witness.clicked);
    EXPECT_LT(glm::distance(witness.dragged, Vec2(200, 50)), 2);
    EXPECT_LT(glm::distance(witness.draggedWithTwo, Vec2(0, 100)), 2);
    EXPECT_GT(witness.pinched, 0);
    EXPECT_TRUE(witness.wentBack);
    EXPECT_TRUE(World::Current().Faults().empty());
}

TEST(Window, WithoutADisplayTheGameSaysSoAndFails) {
    const TemporaryFolder home;
    const ShellResult result =
        RunShell(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR={0} {1} --home {0}",
                             home.Path().string(), ProgramPath("larkspin")));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("no display"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace lark
