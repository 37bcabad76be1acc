// Frames of the whole game while the house ads talk to a real server on loopback that serves them, is dead, hangs, or
// sends garbage. A fetch runs beside the frames, so the longest frame should look like the others.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "../tests/support/LoopbackServer.h"
#include "drive/Driver.h"
#include "engine/assets/Image.h"
#include "engine/assets/Resources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/system/Application.h"
#include "platform/BuildSettings.h"

namespace lark {
namespace {

constexpr const char* kIndex = "/vanta_more_apps/index.json";

enum Server { kServes, kDead, kIndexHangs, kImagesHang, kGarbageIndex, kGarbageImages };

// Three apps whose billboard pictures change every second.
void Publish(LoopbackServer& server, Server behaviour) {
    nlohmann::json apps = nlohmann::json::array();
    for (int id = 1; id <= 3; ++id) {
        const std::string path = fmt::format("/{}.png", id);
        const std::string url = behaviour == kImagesHang ? server.Answer(path, {.hangs = true})
                                : behaviour == kGarbageImages
                                    ? server.Serve(path, std::string(300000, char(id)))
                                    : server.Serve(path, EncodePng(Image(512, 256, {255, 0, 0, 255})));
        apps.push_back({{"id", id}, {"content_image", {{"en", url}}}, {"promotion_url", "https://store.example/"}});
    }
    const nlohmann::json index = {{"version", "0.1"}, {"time", "2026-01-05"}, {"loop_delay", 1}, {"more_apps", apps}};
    if (behaviour == kIndexHangs) return void(server.Answer(kIndex, {.hangs = true}));
    if (behaviour == kGarbageIndex)
        return void(server.Answer(kIndex, {.body = "{\"version\":", .claimedLength = 1 << 20}));
    server.Serve(kIndex, index.dump());
}

void HouseAdServer(benchmark::State& state) {
    const auto behaviour = Server(state.range(0));
    auto server = std::make_unique<LoopbackServer>();
    Publish(*server, behaviour);
    const std::string host = server->Url().substr(std::size("http://") - 1);
    // A dead server: nothing listens on its port any more.
    if (behaviour == kDead) server.reset();

    Driver driver({}, [host] { Shared<BuildSettings>().studioHost = host; });
    driver.Play("until scene Main");
    // Off the screen the clock waits for a server as long as a frame lasts; the game in a window never waits.
    Shared<Application>().headless = false;
    Load<ObjectTemplate>("ad_billboard")->Instantiate();
    driver.Wait(.1f);

    std::vector<double> frames;
    driver.afterFrame = [&](Engine::FrameCost cost) { frames.push_back(cost.totalMs); };
    // Paced as the window paces them, so that the server's answers come while the frames go on.
    auto next = std::chrono::steady_clock::now();
    for (auto _ : state) {
        driver.Frame();
        std::this_thread::sleep_until(next += std::chrono::microseconds(16667));
    }
    driver.afterFrame = nullptr;

    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_ms"] = frames.back();
    state.counters["requests"] = server ? double(server->Requests().size()) : 0;
}

BENCHMARK(HouseAdServer)
    ->ArgName("server")
    ->DenseRange(kServes, kGarbageImages)
    ->Iterations(600)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lark
