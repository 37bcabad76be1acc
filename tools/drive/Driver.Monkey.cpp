#include <fmt/core.h>

#include "drive/Driver.h"

namespace lark {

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

void Driver::MonkeyEvent() {
    const auto between = [this](float min, float max) {
        return Lerp(min, max, float(mMonkeyRandom() >> 8) * 0x1p-24f);
    };
    const auto anywhere = [&] { return Vec2{between(0, 1), between(0, 1)} * Shared<Application>().ScreenSize(); };
    const auto aimed = [&] {
        const std::vector<Touchable> touchables = Touchables();
        return touchables.empty() ? anywhere() : touchables[mMonkeyRandom() % touchables.size()].point;
    };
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
    int draw = int(mMonkeyRandom() % 100);
    for (const Action& action : actions) {
        if ((draw -= action.weight) < 0) return action.act();
    }
}

}  // namespace lark
