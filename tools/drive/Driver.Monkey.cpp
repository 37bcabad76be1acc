/*
 * Moves the game without a script's detailed steps, either by weighted random input or by
 * searching for a way back to a named scene. Monkey plays its events in turn and starts the game
 * anew when one has made it quit. Its draws come from a generator that the constructor seeds and a
 * restart leaves running. BackTo tries known buttons and the back key in turn until the scene is
 * reached and stays.
 */
#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/GameProbe.h"

namespace lark {
namespace {

// The ways out of a scene, a popup or a dialog other than the back key, the likeliest first.
constexpr const char* kWaysBack[] = {
    "Common_Map",           "Dance_Map",      "Main_Start",   "Common_Back",    "Common_Close", "Share_Closed",
    "Dance_Tutorial_Close", "Tutorial_Colse", "Gutaus_Close", "FeedBack_Close",
};
constexpr int kTriesBack = 40;
constexpr float kSecondsAfterTry = 1.5f;
constexpr float kSwitchSeconds = 20;

}  // namespace

void Driver::Monkey(int events) {
    for (int event = 1; event <= events; ++event) {
        try {
            MonkeyEvent();
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("at event {}: {}", event, error.what()));
        }
        if (HasQuit()) Restart();
    }
}

void Driver::BackTo(const std::string& scene) {
    const auto arrived = [&] { return GameProbe::SceneName() == scene && GameProbe::SceneIsPlaying(); };
    // HasQuit is part of the condition so that a quit ends the wait instead of making WaitUntil
    // throw; the next try then restarts the game. A timeout is ignored and merely leads to another
    // try.
    const auto settle = [&] { WaitUntil([this] { return HasQuit() || GameProbe::SceneIsPlaying(); }, kSwitchSeconds); };
    for (int attempt = 0; attempt < kTriesBack; ++attempt) {
        if (HasQuit()) {
            Restart();
            settle();
        }
        if (arrived()) {
            Wait(kSecondsAfterTry);
            // The scene must still be there after the pause, so one that is only passed through
            // does not count.
            if (arrived()) return;
            continue;
        }
        // A button where there is one, and the back key on the next try: neither alone leaves every scene, and the
        // back key quits from the title.
        std::optional<Vec2> button;
        // Starting from the end lets a listed name win and an unlisted one never: "Common_Back",
        // at index 3, beats "Common_Close", at 4, in whatever order they are found.
        auto best = std::end(kWaysBack);
        for (const Touchable& touchable : attempt % 2 ? std::vector<Touchable>{} : Touchables()) {
            const auto way = std::ranges::find(kWaysBack, GameProbe::ButtonName(touchable.area->Object()));
            if (way < best) best = way, button = touchable.point;
        }
        if (button) {
            Tap(*button);
        } else {
            Back();
        }
        // A switch that has begun is let finish: a back key in the middle of it would undo it.
        Wait(kSecondsAfterTry);
        settle();
    }
    throw DriveError(fmt::format("a dead end: neither the back key nor a button leads from {} to {}",
                                 GameProbe::SceneName(), scene));
}

void Driver::MonkeyEvent() {
    const auto between = [this](float min, float max) {
        // Dropping 8 bits of a 32-bit draw leaves 24, which a float holds exactly, so the fraction
        // stays below 1.
        return Lerp(min, max, float(mMonkeyRandom() >> 8) * 0x1p-24f);
    };
    const auto anywhere = [&] { return Vec2{between(0, 1), between(0, 1)} * Shared<Application>().ScreenSize(); };
    const auto aimed = [&] {
        const std::vector<Touchable> touchables = Touchables();
        return touchables.empty() ? anywhere() : touchables[mMonkeyRandom() % touchables.size()].point;
    };
    // Everything is drawn before an action is chosen, in an order the language fixes, so the same
    // draws give the same values with any compiler.
    const Vec2 target = aimed(), other = aimed(), here = anywhere(), there = anywhere();
    const float seconds = between(.03f, .6f), gap = between(20, 400), otherGap = between(20, 400);

    struct Action {
        int weight;
        std::function<void()> act;
    };
    const Action actions[] = {
        {50, [&] { Tap(target); }},
        {7, [&] { Tap(here); }},
        {12,
         [&] {
             Drag(seconds, {target, here, there});
         }},
        {8,
         [&] {
             Drag(seconds, {here, there});
         }},
        {4, [&] { MoveFingers(seconds / 4, [&](float) {
                      return std::vector{target, other};
                  }); }},
        {3, [&] { DragTwo(seconds, here, there); }},
        {3, [&] { Pinch(seconds, here, gap, otherGap); }},
        {10, [&] { Wait(seconds * 3); }},
        {2, [&] { Back(); }},
        {1,
         [&] {
             mGame->SetPaused(true);
             mGame->SetPaused(false);
         }},
    };
    // The weights add up to 100, to match this range; a smaller sum would leave some draws without
    // an action. A draw of 60 falls to 10, then 3, then -9, and so picks the drag that starts at
    // target.
    int draw = int(mMonkeyRandom() % 100);
    for (const Action& action : actions) {
        if ((draw -= action.weight) < 0) return action.act();
    }
}

}  // namespace lark
