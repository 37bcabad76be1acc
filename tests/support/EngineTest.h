// A fixture with a real engine, off the screen, on the shipped data and a home folder of its own.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/WorldTest.h"

namespace lark {

class EngineTest : public WorldFixture {
protected:
    EngineTest() { Restart(); }
    ~EngineTest() override { ExpectNoFaults(); }

    // Quits and starts again on the same home, with whatever `options` now holds.
    void Restart() {
        if (engine) ExpectNoFaults();
        engine.reset();
        engine = std::make_unique<Engine>(options);
    }

    Image Shot() { return engine->StepAndCapture(kFrameSeconds); }

    EngineOptions options{.headless = true, .language = "en", .home = home.Path(), .seed = 1};
    std::unique_ptr<Engine> engine;
};

}  // namespace lark
