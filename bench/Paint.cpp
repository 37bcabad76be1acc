// One stamp on the face's texture under three layers, beside a plain copy of as many texels.
#include <benchmark/benchmark.h>

#include <cstring>

#include "beauty/paint/ZimoMakeupPaintKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/system/Paths.h"
#include "engine/system/TemporaryFolder.h"

namespace lark {
namespace {

// Times repeated stamps of the paint kit on a 1024-texel square face, and row-by-row copies of a
// block of the same side as a yardstick. Both run at 64 texels and at the whole side, so their
// times can be compared size by size.
constexpr int kSide = 1024;

TextureRef Flat(int side, Color32 color) { return std::make_shared<Texture>(Image(side, side, color)); }

// Nothing is masked out and no layer hides another, so every texel takes the whole way.
void StampWithThreeLayers(benchmark::State& state) {
    World world;
    const TemporaryFolder home;
    Shared<Paths>() = Paths::For(home.Path());
    SceneObject& face = CreateObject();
    face.Add<MeshRenderer>().SetMaterial(Material::Make(Shader::kUnlitAlpha, Flat(kSide, {250, 220, 200, 255})));
    ZimoMakeupPaintKit kit(face);
    kit.SetCurrentBrush(
        std::make_shared<ZimoMakeupBrush>(Flat(128, {0, 0, 0, 20}), float(state.range(0)), ZimoMakeupBrush::kNeutral));
    kit.SetCurrentPattern(
        std::make_shared<ZimoMakeupPattern>(Flat(512, {220, 40, 90, 60}), ZimoMakeupPattern::FillMode::CanvasArea));
    kit.SetCurrentPaintMask(std::make_shared<ZimoMakeupMask>(Flat(512, {0, 0, 0, 255})));
    // Layer 1 comes last and so stays current: the timed stamps land on the middle layer, with
    // paint already on the layers numbered below and above it.
    for (int layer : {0, 2, 1}) {
        kit.SetCurrentCanvasLayer(layer);
        kit.Paint({.5f, .5f});
    }
    for (auto _ : state) kit.Paint({.5f, .5f});
}
BENCHMARK(StampWithThreeLayers)->Arg(64)->Arg(kSide)->Unit(benchmark::kMicrosecond);

void CopyOfTheBlock(benchmark::State& state) {
    // Centres the block: a side of 64 starts at 480 and ends at 543, and a side of 1024 starts at
    // 0 and covers the image.
    const int side = int(state.range(0)), corner = (kSide - side) / 2;
    const Image from(kSide, kSide, {1, 2, 3, 4});
    Image to(kSide, kSide);
    for (auto _ : state) {
        for (int y = corner; y < corner + side; ++y)
            std::memcpy(&to.At(corner, y), &from.At(corner, y), side * sizeof(Color32));
        // Without these two the compiler could drop the copies, as nothing reads their result.
        benchmark::DoNotOptimize(to.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyOfTheBlock)->Arg(64)->Arg(kSide)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lark
