#include "engine/Engine.h"

#include <malloc.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/assets/FileWait.h"
#include "engine/assets/WebRequest.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/gpu/DrawRehearsal.h"
#include "engine/system/Display.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/Random.h"
#include "engine/system/WorkerContext.h"

namespace lark {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// After a stall the game goes on from where it was, rather than jumping ahead.
constexpr float kLongestStepSeconds = .1f;
// A little under a sixtieth of a second, so that it never fights a 60 Hz display's own pace.
constexpr auto kShortestFrame = 16ms;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string locale = value;
        locale = locale.substr(0, locale.find_first_of(".@"));
        return locale == "C" || locale == "POSIX" ? "en" : locale;
    }
    return "en";
}

}  // namespace

Engine::Engine(const EngineOptions& options)
    : mDisplay(std::make_unique<Display>(options)), mWorld(std::make_unique<World>()) {
    // The software renderer frees and takes megabytes every frame; handing them back to the system costs dearly.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    // One heap for every thread. Pictures are decoded on workers and freed on this thread: in a heap of their own the
    // holes they leave are never handed back, and the process grows lap after lap.
    mallopt(M_ARENA_MAX, 1);

    auto& paths = Shared<Paths>() = Paths::For(options.home);
    if (!options.data.empty()) paths.data = options.data;
    Log::Open(paths.log, options.verbose);
    for (const auto& [folder, what] : {std::pair{paths.persistent, "preferences"}, {paths.pictures, "photos"}}) {
        if (const auto why = WhyUnwritable(folder))
            Log::Warning("{} cannot be written ({}): the game plays on, but new {} are not kept", folder.string(), *why,
                         what);
    }
    Random::Seed(options.seed ? *options.seed : std::random_device()());

    auto& application = Shared<Application>();
    application.platform = options.platform;
    application.language = options.language.empty() ? SystemLanguage() : options.language;
    application.cameraFiles = options.cameraFiles;
    application.headless = options.headless;
    mDisplay->PublishSize();
    if (options.rehearseDraws && DrawRehearsal::DriverCachesOnDisk())
        Shared<Graphics>().SetWorkerContext(mDisplay->MakeWorkerContext());
    // The sound card opens in the background while the first level loads.
    if (!options.headless) Shared<Mixer>();

    mDisplay->onClose.Subscribe(this, [] { Shared<Application>().Quit(); });
    mDisplay->onHidden.Subscribe(this, &Engine::SetPaused);
    mDisplay->onFocus.Subscribe(this, [this](bool focused) { mWorld->NotifyFocus(focused); });
    mWorld->On(Phase::Draw).Subscribe(this, [this] {
        if (mDraw) mDraw();
    });
}

// As on a phone, the application goes to the background before it ends: that is when a game saves.
Engine::~Engine() {
    SetPaused(true);
    mWorld->NotifyQuit();
    mWorld.reset();
    Log::Close();
}

void Engine::Run() {
    const auto& application = Shared<Application>();
    auto lastFrame = Clock::now() - kShortestFrame;
    while (!application.quitRequested) {
        const auto now = Clock::now();
        mDisplay->PollEvents();
        if (!application.paused) {
            Step(std::min(std::chrono::duration<float>(now - lastFrame).count(), kLongestStepSeconds), Draw::Yes);
        }
        lastFrame = now;
        std::this_thread::sleep_until(now + kShortestFrame);
    }
}

Engine::FrameCost Engine::Step(float seconds, Draw draw) {
    const auto start = Clock::now();
    double drawMs = 0;
    StepWith(seconds, [&] {
        if (draw == Draw::No) return;
        const auto drawStart = Clock::now();
        const double waitedBefore = Shared<FileWait>().ms;
        Shared<Graphics>().DrawFrame();
        mDisplay->Present();
        drawMs = MillisecondsSince(drawStart) - (Shared<FileWait>().ms - waitedBefore);
    });
    // The off-screen clock holds a frame still until its files are read, where a window goes on drawing: that wait is
    // no part of what the frame costs, nor of what the quality governor judges.
    const double waitMs = WebRequest::TakeFileWaitMs();
    const double totalMs = MillisecondsSince(start) - waitMs;
    if (draw == Draw::Yes) Shared<Graphics>().ReportFrameTime(float(totalMs / 1000));
    return {totalMs - drawMs, totalMs, waitMs};
}

Image Engine::StepAndCapture(float seconds) {
    Image picture;
    StepWith(seconds, [&] { picture = Shared<Graphics>().CaptureScreen(); });
    return picture;
}

void Engine::StepWith(float seconds, std::function<void()> draw) {
    mDraw = std::move(draw);
    mWorld->Step(seconds);
    mDraw = nullptr;
}

void Engine::SetPaused(bool paused) {
    auto& application = Shared<Application>();
    if (std::exchange(application.paused, paused) == paused) return;
    if (paused) Shared<Input>().CancelTouches();
    application.onPause(paused);
    mWorld->NotifyPause(paused);
}

void Engine::SetWindowIcon(const Image& icon) { mDisplay->SetIcon(icon); }

}  // namespace lark
