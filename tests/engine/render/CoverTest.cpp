#include <chrono>
#include <map>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LookAhead.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gpu/DrawRehearsal.h"
#include "engine/system/Application.h"
#include "support/CodeCounter.h"
#include "support/EngineTest.h"

namespace lark {
namespace {

using Quality = Graphics::Quality;

class CoverTest : public EngineTest {
protected:
    CoverTest() { AddCamera(); }

    void AddCamera() {
        auto& eye = CreateObject().SetLocalPosition({0, 0, -5}).Add<Camera>();
        eye.cullingMask = MaskOf(kDefaultLayer);
        camera = eye;
    }

    // The driver's code differs for a texture that is not mipmapped, repeats or whose sides are not powers of two.
    enum class Look { Mipmapped, Plain, UnevenMipmapped };

    // A square of that shader, at a place of its own.
    MeshRenderer& AddSquare(const char* shader, float x, Look look = Look::Mipmapped) {
        auto& renderer = CreateObject().SetLocalPosition({x, 0, 0}).Add<MeshRenderer>();
        renderer.SetMesh(Mesh::Quad());
        const int side = look == Look::Mipmapped ? 64 : 48;
        auto texture = std::make_shared<Texture>(Image(side, side, {200, 120, 40, 128}));
        texture->mipmaps = look != Look::Plain;
        if (look == Look::Plain) texture->wrap = Texture::Wrap::Repeat;
        renderer.SetMaterial(Material::Make(shader, std::move(texture)));
        return renderer;
    }

    void AddSquare(std::shared_ptr<Shader> shader, float x, Look look) {
        AddSquare(Shader::kUnlit, x, look).SharedMaterial()->SetShader(std::move(shader));
    }

    int DrawFrame() {
        const GeneratedCode before = CodeGenerated();
        engine->Step(kFrameSeconds, Engine::Draw::Yes);
        return (CodeGenerated() - before).modules;
    }

    Handle<Camera> camera;
};

TEST_F(CoverTest, WhatWasDrawnUnderACoverGeneratesNoCodeLaterAtAnyQualityNorInACapture) {
    AddSquare(Shader::kUnlit, -2);
    if (DrawFrame() == 0) GTEST_SKIP() << "this driver generates no code that can be counted";

    // Given the camera of the cover, what lies before it is hidden and draws only its new kinds, on a pixel: that
    // must still leave every kind ready for when it shows.
    auto& curtain = CreateObject().SetLocalPosition({0, 0, -5}).Add<Camera>();
    curtain.depth = 1;
    curtain.cullingMask = 0;
    struct Case {
        bool hiddenUnderTheCover;
        Quality underTheCover;
        Look look;  // new kinds each time
    };
    for (const auto [hiddenUnderTheCover, underTheCover, look] :
         {Case{false, Quality::Full, Look::Mipmapped}, Case{true, Quality::Full, Look::Plain},
          Case{true, Quality::NoOutlines, Look::UnevenMipmapped}}) {
        SCOPED_TRACE(fmt::format("{} at quality {}",
                                 hiddenUnderTheCover ? "hidden under the cover's camera" : "drawn under the cover",
                                 int(underTheCover)));
        Graphics& graphics = Shared<Graphics>();
        graphics.FixQuality(underTheCover);
        AddSquare(Shader::kToon, -.5f, look);
        AddSquare(Shader::kUnlitAlpha, 1, look);
        AddSquare(Shader::kUnlitAdditive, 2.5f, look);
        graphics.SetScreenCovered(true, hiddenUnderTheCover ? Handle<Camera>(curtain) : Handle<Camera>());
        graphics.ExpectCaptures();
        // In a window the new kinds are spread over frames, as many as the machine needs, and on a cold driver cache
        // as many more as the worker that rehearses them takes.
        Shared<Application>().headless = false;
        int frames = 1;
        for (DrawFrame(); graphics.IsPreparingDraws() && frames < 3000; ++frames) DrawFrame();
        Shared<Application>().headless = true;
        EXPECT_FALSE(graphics.IsPreparingDraws()) << "after " << frames << " frames";
        graphics.SetScreenCovered(false);

        int generated = 0;
        for (const Quality quality : {Quality::NoOutlines, Quality::NoMultisampling, Quality::Full}) {
            graphics.FixQuality(quality);
            generated += DrawFrame();
        }
        EXPECT_EQ(generated, 0) << "for the frames at each quality";
        const GeneratedCode beforeCapture = CodeGenerated();
        graphics.PrepareCapture(320, 200);
        const Image photo = graphics.Capture({camera}, 320, 200);
        EXPECT_EQ((CodeGenerated() - beforeCapture).modules, 0) << "for the capture";
        EXPECT_EQ(photo.width, 320);
    }
}

// What first shows after the cover has gone, after a tap say, stalls the frame that meets it, but no later frame at
// a lower quality nor a capture.
TEST_F(CoverTest, AKindFirstMetInViewIsReadyAtOnceAtLowerQualitiesAndForCaptures) {
    struct Case {
        Quality metAt;
        bool capturesExpected;
    };
    for (const auto [metAt, capturesExpected] :
         {Case{Quality::Full, true}, Case{Quality::NoMultisampling, true}, Case{Quality::Full, false}}) {
        SCOPED_TRACE(fmt::format("met at quality {}, captures {}expected", int(metAt), capturesExpected ? "" : "not "));
        Restart();
        AddCamera();
        AddSquare(Shader::kUnlit, -2);
        if (DrawFrame() == 0) GTEST_SKIP() << "this driver generates no code that can be counted";
        Graphics& graphics = Shared<Graphics>();
        // The photo scene says it takes photos under its cover; they are met in view after it.
        graphics.SetScreenCovered(true);
        if (capturesExpected) graphics.ExpectCaptures();
        DrawFrame();
        graphics.SetScreenCovered(false);
        graphics.FixQuality(metAt);
        DrawFrame();

        AddSquare(Shader::kToon, -.5f);
        AddSquare(Shader::kUnlitAlpha, 1, Look::Plain);
        EXPECT_GT(DrawFrame(), 0) << "for the frame that meets them";
        // Multisampling, once it has gone, comes back in a lighter scene or after fast frames: what the frame makes
        // for it is left to the next cover rather than added to a stalled frame.
        int generated = 0;
        for (int quality = int(metAt); quality <= int(Quality::NoOutlines); ++quality) {
            graphics.FixQuality(Quality(quality));
            generated += DrawFrame();
        }
        EXPECT_EQ(generated, 0) << "for the frames at this quality and lower";
        if (!capturesExpected) continue;
        const GeneratedCode beforeCapture = CodeGenerated();
        graphics.PrepareCapture(320, 200);
        graphics.Capture({camera}, 320, 200);
        EXPECT_EQ((CodeGenerated() - beforeCapture).modules, 0) << "for the capture";
    }
}

// Without multisampling the window draws quads over meshes with the depth that they test; a capture's picture without
// samples takes them where no mesh has been drawn, untested.
TEST_F(CoverTest, QuadsOverMeshesUnderACoverAtTheLowestQualityAreReadyForACapture) {
    AddSquare(Shader::kUnlit, -2);
    if (DrawFrame() == 0) GTEST_SKIP() << "this driver generates no code that can be counted";
    auto& sparkle = CreateObject().SetLocalPosition({1, 1, -1}).Add<ParticleSystem>();
    sparkle.SetMaterial(Material::Make(Shader::kUnlitAlpha, std::make_shared<Texture>(Image(8, 8, {9, 9, 9, 90}))));
    sparkle.Particles() = {{.position{0, 0, 0}, .color{1, 1, 1, .5f}}};

    Graphics& graphics = Shared<Graphics>();
    graphics.FixQuality(Quality::NoOutlines);
    graphics.SetScreenCovered(true);
    graphics.ExpectCaptures();
    for (int frames = 0; (frames == 0 || graphics.IsPreparingDraws()) && frames < 100; ++frames) DrawFrame();
    graphics.SetScreenCovered(false);
    DrawFrame();

    const GeneratedCode before = CodeGenerated();
    graphics.PrepareCapture(320, 200);
    graphics.Capture({camera}, 320, 200);
    EXPECT_EQ((CodeGenerated() - before).modules, 0);
}

TEST_F(CoverTest, AnEffectThatHasNotPlayedYetIsReadyWhenItFirstPlays) {
    AddSquare(Shader::kUnlit, -2);
    if (DrawFrame() == 0) GTEST_SKIP() << "this driver generates no code that can be counted";

    auto& sparkle = CreateObject().Add<ParticleSystem>();
    auto texture = std::make_shared<Texture>(Image(40, 24, {255, 255, 255, 90}));
    sparkle.SetMaterial(Material::Make(Shader::kUnlitAdditive, std::move(texture)));
    Graphics& graphics = Shared<Graphics>();
    graphics.SetScreenCovered(true);
    for (int frames = 0; (frames == 0 || graphics.IsPreparingDraws()) && frames < 100; ++frames) DrawFrame();
    graphics.SetScreenCovered(false);

    sparkle.Particles() = {{.position{0, 0, 0}, .color{1, 1, 1, .5f}}};
    EXPECT_EQ(DrawFrame(), 0);
}

// What appears only on a tap, in view, shows its looks to the cover ahead of time: a mesh whose texture is not loaded
// yet, quads of a style, and a template's renderers, held unshown.
TEST_F(CoverTest, WhatALookAheadShowedUnderTheCoverMeetsNoNewKindWhenItFirstShows) {
    const auto mipmapped = [](int side) {
        auto texture = std::make_shared<Texture>(Image(side, side, {90, 160, 220, 255}));
        texture->mipmaps = true;
        return texture;
    };
    const MaterialRef additive = Material::Make(Shader::kUnlitAdditive, mipmapped(16));
    const TemplateRef glow = MakeTemplate("Glow", [=](SceneObject& root) {
        auto& renderer = root.Add<MeshRenderer>();
        renderer.SetMesh(Mesh::Quad());
        renderer.SetMaterial(additive);
    });
    const auto tinted = std::make_shared<Texture>(Image(24, 12, {255, 255, 255, 100}));
    for (const bool lookingAhead : {true, false}) {
        SCOPED_TRACE(lookingAhead ? "with a look ahead" : "without one");
        Restart();
        AddCamera();
        AddSquare(Shader::kUnlit, -2);
        if (DrawFrame() == 0) GTEST_SKIP() << "this driver generates no code that can be counted";
        Graphics& graphics = Shared<Graphics>();
        SceneObject& holder = CreateObject();
        if (lookingAhead) {
            holder.Add<LookAhead>()
                .ShowsMesh(Shader::kToon, LookAhead::TextureKind{.mipmaps = true})
                .ShowsQuads({.texture = tinted, .depthTest = true})
                .ShowsTemplate(glow);
        }
        graphics.SetScreenCovered(true);
        graphics.ExpectCaptures();
        for (int frames = 0; (frames == 0 || graphics.IsPreparingDraws()) && frames < 200; ++frames) DrawFrame();
        graphics.SetScreenCovered(false);
        EXPECT_EQ(DrawFrame(), 0) << "for the first frame in view, before any tap";

        // The tap: a garment loaded now, with a texture of its own, quads of the style and the template itself.
        AddSquare(Shader::kToon, -.5f, Look::UnevenMipmapped);
        glow->Instantiate().SetLocalPosition({2.5f, 0, 0});
        QuadStyle style{.texture = tinted, .depthTest = true};
        const std::array corners{QuadVertex{{1, 1, 0}, {0, 0}, Color32{255, 255, 255, 200}},
                                 QuadVertex{{1.5f, 1, 0}, {1, 0}, Color32{255, 255, 255, 200}},
                                 QuadVertex{{1.5f, 1.5f, 0}, {1, 1}, Color32{255, 255, 255, 200}},
                                 QuadVertex{{1, 1.5f, 0}, {0, 1}, Color32{255, 255, 255, 200}}};
        graphics.onCollect.Subscribe(&holder, [&](const Camera&, DrawList& list) { list.AddQuads(style, corners); });
        const int generated = DrawFrame();
        if (lookingAhead) {
            EXPECT_EQ(generated, 0) << "for the frame of the tap";
        } else {
            EXPECT_GT(generated, 0) << "for the frame of the tap";
        }
    }
}

// The driver makes each new kind on the frame's thread, taking anything up to most of a second: a covered frame makes
// one, so that the curtain keeps moving, and a scene switch lasts as many frames in a window as off-screen, whatever
// the load of the machine. That holds without a rehearsal; with one, off-screen frames still take as many frames as
// without, and only a window's curtain waits for the worker by the clock.
TEST_F(CoverTest, ACoveredFrameMakesOneNewKindSoASwitchTakesTheSameFramesInAWindowAsOffScreen) {
    std::vector<int> framesTaken;
    struct Case {
        bool headless, rehearsed;
    };
    for (const auto [headless, rehearsed] :
         {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(fmt::format("{}, {}", headless ? "off-screen" : "in a window",
                                 rehearsed ? "with a rehearsal" : "without one"));
        options.rehearseDraws = rehearsed;
        Restart();
        AddCamera();
        AddSquare(Shader::kUnlit, -2);
        if (DrawFrame() == 0) GTEST_SKIP() << "this driver generates no code that can be counted";

        Graphics& graphics = Shared<Graphics>();
        AddSquare(Shader::kToon, -.5f);
        AddSquare(Shader::kUnlitAlpha, 1);
        AddSquare(Shader::kUnlitAdditive, 2.5f);
        graphics.SetScreenCovered(true);
        graphics.ExpectCaptures();
        Shared<Application>().headless = headless;
        int frames = 1;
        for (DrawFrame(); graphics.IsPreparingDraws() && frames < 3000; ++frames) DrawFrame();
        Shared<Application>().headless = true;
        EXPECT_FALSE(graphics.IsPreparingDraws());
        // Three shaders new to the driver, each in several kinds: one a frame takes more frames than that.
        EXPECT_GT(frames, 3);
        framesTaken.push_back(frames);

        graphics.SetScreenCovered(false);
        EXPECT_EQ(DrawFrame(), 0) << "for the first frame in view";
    }
    EXPECT_EQ(framesTaken[0], framesTaken[1]) << "in a window and off-screen";
    EXPECT_EQ(framesTaken[0], framesTaken[2]) << "off-screen, with a rehearsal and without";
    // A window's curtain may wait for the worker, but never makes more than one kind a frame.
    EXPECT_GE(framesTaken[3], framesTaken[0]) << "in a window, with a rehearsal";
}

// A kind that the worker has made is found in the driver's disk cache by the frame's thread, which then compiles none
// of its code: not for a kind first met in view, which the worker makes first as well, nor for the kinds of the same
// shader that a later cover meets. The driver rewrites a shader's code in place once it compiles any of its kinds, and
// looks later kinds up by the code as rewritten, so a single kind compiled here would have every later one missed.
TEST_F(CoverTest, WithARehearsalTheFramesThreadFindsEveryKindInTheDriversCache) {
    options.rehearseDraws = true;
    Restart();
    AddCamera();
    AddSquare(Shader::kUnlit, -2);
    if (DrawFrame() == 0) GTEST_SKIP() << "this driver generates no code that can be counted";
    if (!DrawRehearsal::DriverCachesOnDisk()) GTEST_SKIP() << "the driver keeps no cache on disk";

    // New to the cache of any earlier run. The driver never caches its code for setting up triangles, which is cheap.
    const auto shader = Shader::Parse(
        fmt::format("uniform sampler2D _MainTex;  // = white\nvec4 Shade() {{ return texture(_MainTex, vUv) * {}.; }}",
                    std::chrono::system_clock::now().time_since_epoch().count() % 1000000007),
        "rehearsed");
    const auto compiledHere = [] {
        std::map<std::string, int> compiled = TakeCompiledOnThisThread();
        compiled.erase("setup_variant");
        return compiled;
    };
    const auto compiledElsewhere = [] { return CodeGenerated().compiled - CodeGeneratedOnThisThread().compiled; };
    compiledHere();
    int elsewhere = compiledElsewhere();

    AddSquare(shader, -.5f, Look::Mipmapped);
    DrawFrame();
    EXPECT_EQ(Listed(compiledHere()), "") << "for a kind first met in view";
    EXPECT_GT(compiledElsewhere(), elsewhere) << "by the worker";
    elsewhere = compiledElsewhere();

    Graphics& graphics = Shared<Graphics>();
    AddSquare(shader, 1, Look::Plain);
    AddSquare(shader, 2.5f, Look::UnevenMipmapped);
    graphics.SetScreenCovered(true);
    graphics.ExpectCaptures();
    for (int frames = 0; frames < 3000 && (frames == 0 || graphics.IsPreparingDraws()); ++frames) DrawFrame();
    graphics.SetScreenCovered(false);
    DrawFrame();
    EXPECT_EQ(Listed(compiledHere()), "") << "behind the cover and after it";
    EXPECT_GT(compiledElsewhere(), elsewhere) << "by the worker";
}

}  // namespace
}  // namespace lark
