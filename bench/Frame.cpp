// Whole frames at 1366 by 768, at each quality: 0 is full, 1 has no multisampling and 2 no outlines either.
#include <benchmark/benchmark.h>

#include "../tests/support/Ball.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/system/TemporaryFolder.h"
#include "engine/ui/Build.h"

namespace lark {
namespace {

// Builds a synthetic scene in a headless engine and times its drawn frames, with an empty scene as
// the baseline. Each figure is one chain of bones that bends six skinned parts, and the stage puts
// a row of figures between a backdrop and a grid of sprites. Both benchmarks go through one
// measuring function, which takes the scene as a callback and reads the quality from the first
// argument.
constexpr int kBones = 60;
constexpr int kParts = 6;
constexpr float kHeight = .65f;

// One of a pile of overlapping balls, about as large together as the heroine in a gown, with 2,500 triangles.
std::shared_ptr<Mesh> MakePart(int part) {
    auto mesh = MakeBall(36);
    const Vec3 radius(.14f - .017f * float(part), .11f, .08f);
    for (Vertex& vertex : mesh->vertices) {
        vertex.position = vertex.position * radius + kUp * (.11f + .086f * float(part));
        // Dividing by the radii, rather than multiplying, keeps a normal square to the surface
        // once the ball is squashed unevenly.
        vertex.normal = glm::normalize(vertex.normal / radius);
        // Scaled by kBones - 3 so that the two bones above stay in range: at the full height of
        // .65 this is 57, and the vertex uses 57, 58 and 59. Halfway up, at .325, it is 28.5,
        // which gives bones 28, 29 and 30 the weights .25, .5 and .25. The weights add up to 1 at
        // any height.
        const float bone = vertex.position.y / kHeight * (kBones - 3);
        vertex.bones = {uint8_t(bone), uint8_t(bone + 1), uint8_t(bone + 2)};
        vertex.weights = {(1 - glm::fract(bone)) / 2, .5f, glm::fract(bone) / 2, 0};
    }
    mesh->boneNames.resize(kBones);
    mesh->bindPoses.resize(kBones, Mat4(1));
    return mesh;
}

void AddFigure(float x, const TextureRef& print) {
    SceneObject& figure = CreateObject("figure").SetLocalPosition({x, 0, 0});
    AnimationClip sway("sway", {}, {}, WrapMode::PingPong);
    std::vector<Handle<SceneObject>> bones;
    for (int i = 0; i < kBones; ++i) {
        // Each bone is a child of the one before, so a turn carries on down the chain. The first
        // hangs on the figure itself, as there is no last bone to take yet.
        bones.emplace_back((i == 0 ? figure : *bones.back()).AddChild("bone " + std::to_string(i)));
        sway.tracks.push_back(
            {bones.back()->Name(), "rotation", {{0, AngleAxis(-.2f, kForward)}, {1, AngleAxis(.2f, kForward)}}});
    }
    for (int part = 0; part < kParts; ++part) {
        auto& skin = figure.AddChild("part").Add<SkinnedMeshRenderer>();
        // Meshes and materials are made anew for every part of every figure, so three figures
        // bring 18 of each; only the print is shared.
        skin.SetMesh(MakePart(part));
        skin.SetMaterial(Material::Make(Shader::kToon, print));
        skin.SetBones(bones);
    }
    auto& animator = figure.Add<Animator>();
    animator.AddClip(sway);
    animator.Play();
}

void AddStage(int figures) {
    SceneObject& root = CreateObject("stage");
    SceneObject& behind = AddUiRoot(root, 8, -10);
    const auto backdrop = std::make_shared<Texture>(Image(1366, 768, {200, 220, 250, 255}));
    AddTexture(behind, backdrop).Size(1366, 768);

    auto& camera = CreateObject().SetLocalPosition({0, .28f, 2.2f}).SetLocalEuler({0, 180, 0}).Add<Camera>();
    camera.fieldOfView = 20;
    camera.cullingMask = MaskOf(kDefaultLayer);
    const auto print = std::make_shared<Texture>(Image(512, 512, {250, 160, 200, 255}));
    // Centres the row on x = 0: three figures stand at -.35, 0 and .35, and a single one at 0.
    for (int i = 0; i < figures; ++i) AddFigure((float(i) - float(figures - 1) / 2) * .35f, print);

    SceneObject& front = AddUiRoot(root);
    // Four rows of 15, with x from -630 to 630. The first 30 sprites take y = -340 and -250, the
    // others 250 and 340, which leaves the middle to the figures.
    for (int i = 0; i < 60; ++i) {
        AddSprite(front, "common", "next")
            .Size(80, 80)
            .At(float(i % 15) * 90 - 630, (i < 30 ? -340 : 70) + float(i / 15) * 90);
    }
}

void Measure(benchmark::State& state, const std::function<void()>& build) {
    const TemporaryFolder home;
    Engine engine({.headless = true, .home = home.Path(), .seed = 1});
    Shared<Graphics>().FixQuality(Graphics::Quality(state.range(0)));
    build();
    // Three drawn frames go untimed, to keep first-use work out of the figures.
    for (int warmUp = 0; warmUp < 3; ++warmUp) engine.Step(1.f / 60, Engine::Draw::Yes);

    std::vector<double> milliseconds;
    for (auto _ : state) milliseconds.push_back(engine.Step(1.f / 60, Engine::Draw::Yes).totalMs);
    std::ranges::sort(milliseconds);
    state.counters["best_ms"] = milliseconds.front();
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}

void EmptyFrame(benchmark::State& state) {
    Measure(state, [] {});
}

// The second argument is the number of figures; the empty frame is registered without one.
void FiguresAndSprites(benchmark::State& state) {
    Measure(state, [&] { AddStage(int(state.range(1))); });
}

void Frames(benchmark::internal::Benchmark* run) {
    run->Iterations(60)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(EmptyFrame)->ArgName("quality")->Arg(0)->Apply(Frames);
BENCHMARK(FiguresAndSprites)->ArgNames({"quality", "figures"})->ArgsProduct({{0, 1, 2}, {1, 3}})->Apply(Frames);

}  // namespace
}  // namespace lark
