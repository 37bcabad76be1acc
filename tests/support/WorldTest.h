// Fixtures that step a real world. Any engine fault fails the test.
#pragma once

#include <gtest/gtest.h>

#include <mutex>

#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/TemporaryFolder.h"

namespace lark {

class WorldFixture : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.f / 60;

    static void Frames(int count = 1) {
        while (count-- > 0) World::Current().Step(kFrameSeconds);
    }
    static void RunFor(float seconds) { Frames(int(std::lround(seconds / kFrameSeconds))); }

    // False when the condition has not come to hold within that much game time.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float seconds = 30) {
        for (int left = int(seconds / kFrameSeconds); left > 0 && !condition(); --left) Frames();
        return condition();
    }

    static void ExpectNoFaults() {
        for (const std::string& fault : World::Current().Faults()) ADD_FAILURE() << "Engine fault: " << fault;
    }

    // How many log lines hold the text.
    int Logged(std::string_view text) {
        const std::scoped_lock lock(mLogMutex);
        return int(std::ranges::count_if(mLog, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

    TemporaryFolder home;

private:
    std::mutex mLogMutex;
    std::vector<std::string> mLog;
    Log::Listener mListener{[this](Log::Level, std::string_view line) {
        const std::scoped_lock lock(mLogMutex);
        mLog.emplace_back(line);
    }};
};

// A headless world on the shipped data, without a GL context: for whatever needs no picture.
class WorldTest : public WorldFixture {
protected:
    WorldTest() { Restart(); }
    ~WorldTest() override { ExpectNoFaults(); }

    // A new world on the same home.
    void Restart() {
        if (world) ExpectNoFaults();
        world.reset();
        world = std::make_unique<World>();
        Shared<Paths>() = Paths::For(home.Path());
        Shared<Application>().headless = true;
    }

    std::unique_ptr<World> world;
};

}  // namespace lark
