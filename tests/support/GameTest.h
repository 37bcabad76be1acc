// A fixture with the whole game, played as larkspin-drive plays it. A step that fails ends the test.
#pragma once

#include "drive/Driver.h"
#include "engine/assets/Resources.h"
#include "support/WorldTest.h"

namespace lark {

class GameTest : public WorldFixture {
protected:
    void TearDown() override {
        if (!driver) return;
        ExpectNoFaults();
        if (!mayMissContent) {
            for (const std::string& name : Shared<Resources>().Missing()) ADD_FAILURE() << "Missing content: " << name;
        }
        driver->Quit();
    }

    // Starts the game with `options`; `prepare` runs before the first frame of each start.
    void Start(std::function<void()> prepare = {}) {
        driver.reset();
        driver = std::make_unique<Driver>(options, std::move(prepare));
    }

    // Starts the game if need be.
    void Play(const std::string& script) {
        if (!driver) Start();
        driver->Play(script);
    }

    Options options{.engine = {.home = home.Path()}};
    bool mayMissContent = false;
    std::unique_ptr<Driver> driver;
};

}  // namespace lark
