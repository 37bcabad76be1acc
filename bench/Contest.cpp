// The game's heaviest frames: three dressed dancers in a venue, with targets being hit, or in a show time.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "drive/Driver.h"
#include "engine/render/Graphics.h"
#include "engine/system/Preferences.h"

namespace lark {
namespace {

// Plays the game by script from its opening to a dance, moves the dance to a chosen second, then
// takes one drawn frame per iteration and reports medians. Each frame is read on two clocks, the
// calling thread's CPU time and steady wall time, both in milliseconds, of which only differences
// between two readings mean anything.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Contest(benchmark::State& state) {
    constexpr int kFrames = 120;
    Driver driver({}, [] { Shared<Preferences>().SetInt("isFristOpenGame", 1); });
    driver.Play(fmt::format(R"(until scene Main
                               tap button Main_Start
                               until scene Map
                               tap button Map_Prince
                               until scene SelectPlace
                               tap object "Texture - Dance{}"
                               until button Dance_Master
                               tap button Dance_Master)",
                            state.range(1)));
    // The clock only grows from here: a run at 52 passes 52, then 52.508 once drawing is on, then
    // one frame's length more for each iteration.
    auto clock = float(state.range(2));
    driver.Dance(0, clock);
    Shared<Graphics>().FixQuality(Graphics::Quality(state.range(0)));
    driver.DrawEveryFrame(true);
    driver.Dance(0, clock += .508f);

    // The main thread's own time is the least that a frame can take, however busy the machine is.
    std::vector<double> wall, mainThread;
    for (auto _ : state) {
        const double wallStart = WallMilliseconds(), threadStart = ThreadMilliseconds();
        driver.Dance(0, clock += Driver::kFrameSeconds);
        wall.push_back(WallMilliseconds() - wallStart);
        mainThread.push_back(ThreadMilliseconds() - threadStart);
    }
    std::ranges::sort(wall);
    std::ranges::sort(mainThread);
    // Index 60 of the sorted times, the upper of the two middle ones. The registration's 120
    // iterations must agree with kFrames, since with 60 or fewer this would read past the end.
    state.counters["median_ms"] = wall[kFrames / 2];
    state.counters["main_thread_ms"] = mainThread[kFrames / 2];
}

BENCHMARK(Contest)
    ->ArgNames({"quality", "place", "second"})
    ->ArgsProduct({{1, 2}, {1, 2}, {52, 64}})
    ->Iterations(120)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lark
