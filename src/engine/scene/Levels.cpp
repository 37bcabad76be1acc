/*
 * Spreads the loading of a level over frames. Load checks the request and posts LoadNow, which
 * clears the old level in Replace mode and hands over to BuildSteps, which runs one step and posts
 * itself for the next. The shared State counts the loads still under way.
 */
#include "engine/scene/Levels.h"

#include "engine/scene/Catalog.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"

namespace lark::Levels {
namespace {

struct State {
    std::string name;
    int index = -1;
    int pendingLoads = 0;
    int replacements = 0;  // a level that replaces another ends the building of those before it
};

// The rest of a level's steps, a frame apart.
void BuildSteps(int index, size_t step, int replacements) {
    State& state = Shared<State>();
    const auto& steps = Shared<Catalog>().Levels()[index].steps;
    if (state.replacements == replacements && step < steps.size()) World::Current().Build(steps[step]);
    // Each load comes here once to give back its count, finished or overtaken. If a Replace raises
    // replacements from 1 to 2 after step 0 of three, the posted step 1 builds nothing and ends
    // the load.
    if (state.replacements != replacements || step + 1 >= steps.size()) {
        --state.pendingLoads;
        return;
    }
    World::Current().Mail()->Post([=] { BuildSteps(index, step + 1, replacements); });
}

void LoadNow(int index, Mode mode) {
    World& world = World::Current();
    State& state = Shared<State>();
    if (mode == Mode::Replace) {
        world.ClearLevel();
        world.clock.levelStart = world.clock.now;
        // Set before the first step, so that the steps already see the new level's name and index.
        state.name = Shared<Catalog>().Levels()[index].name;
        state.index = index;
        ++state.replacements;
    }
    BuildSteps(index, 0, state.replacements);
}

}  // namespace

bool Load(const std::string& name, Mode mode) {
    const auto& levels = Shared<Catalog>().Levels();
    const auto found = std::ranges::find(levels, name, &Catalog::Level::name);
    if (found != levels.end()) return Load(int(found - levels.begin()), mode);
    Log::Error("There is no level named {}", name);
    return false;
}

bool Load(int index, Mode mode) {
    if (index < 0 || index >= Count()) {
        Log::Error("There is no level number {}", index);
        return false;
    }
    // Counted when asked for, so IsLoading is true before the posted load begins.
    ++Shared<State>().pendingLoads;
    World::Current().Mail()->Post([=] { LoadNow(index, mode); });
    return true;
}

bool IsLoading() { return Shared<State>().pendingLoads > 0; }

Wait Loaded() {
    return Until([] { return !IsLoading(); });
}

const std::string& CurrentName() { return Shared<State>().name; }
int CurrentIndex() { return Shared<State>().index; }
int Count() { return int(Shared<Catalog>().Levels().size()); }

}  // namespace lark::Levels
