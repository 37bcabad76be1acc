// One logic step of a crowded world.
#include <benchmark/benchmark.h>

#include "engine/scene/World.h"

namespace lark {
namespace {

// Steps a world of 2,000 objects whose component moves its object up on every update. Every tenth
// also runs an endless routine that wakes once a frame, so a step covers both updates and resumed
// coroutines.
class Drifter : public Component {
public:
    Routine Blink() {
        for (;;) {
            co_await NextFrame();
            ++mBlinks;
        }
    }

protected:
    void Update() override { Object().SetLocalPosition(Object().LocalPosition() + kUp * Time::Delta()); }

private:
    int mBlinks = 0;
};

void StepOf2000ComponentsAnd200Routines(benchmark::State& state) {
    World world;
    for (int i = 0; i < 2000; ++i) {
        auto& drifter = CreateObject().Add<Drifter>();
        if (i % 10 == 0) drifter.Start(drifter.Blink());
    }
    for (auto _ : state) world.Step(1.f / 60);
}
BENCHMARK(StepOf2000ComponentsAnd200Routines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lark
