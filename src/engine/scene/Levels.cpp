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
};

void LoadNow(int index, Mode mode) {
    World& world = World::Current();
    State& state = Shared<State>();
    const Catalog::Level level = Shared<Catalog>().Levels()[index];
    --state.pendingLoads;
    if (mode == Mode::Replace) {
        world.ClearLevel();
        world.clock.levelStart = world.clock.now;
        state.name = level.name;
        state.index = index;
    }
    world.Build(level.build);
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
