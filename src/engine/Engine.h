// A running application: its window, its world and the frame that joins them. A program or a test owns it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/assets/Image.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"

namespace lark {

class Display;

struct EngineOptions {
    int width = 1366, height = 768;
    bool fullscreen = false;
    bool headless = false;
    bool verbose = false;
    Platform platform = Platform::Android;
    std::string language;        // empty: the system's
    std::filesystem::path home;  // empty: the user's own folders
    std::filesystem::path data;  // empty: the shipped data
    std::vector<std::string> cameraFiles;
    std::optional<uint64_t> seed;  // none: another at every start
    // A worker with a context of its own makes each new kind of draw ahead of the window's context, which then finds
    // its code in the driver's disk cache. Without one, a curtain on a cold cache waits for the driver on its own.
    bool rehearseDraws = true;
};

class Engine : public Tracked {
public:
    // Throws std::runtime_error, with a sentence for the player, when there is no display to draw on.
    explicit Engine(const EngineOptions& options);
    ~Engine() override;

    // Plays in real time until the application quits.
    void Run();

    // Logic and total leave out the time that a headless clock holds still for files, which is waitMs.
    struct FrameCost {
        double logicMs = 0, totalMs = 0, waitMs = 0;
    };
    enum class Draw { No, Yes };
    FrameCost Step(float seconds, Draw draw);
    // Runs one frame and gives its picture at full quality.
    Image StepAndCapture(float seconds);

    // To the background and back.
    void SetPaused(bool paused);
    void SetWindowIcon(const Image& icon);

private:
    void StepWith(float seconds, std::function<void()> draw);

    std::unique_ptr<Display> mDisplay;
    std::unique_ptr<World> mWorld;
    std::function<void()> mDraw;  // what this frame does when its moment to draw comes
};

}  // namespace lark
