#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Application.h"
#include "support/CodeCounter.h"
#include "support/EngineTest.h"

namespace lark {
namespace {

using Quality = Graphics::Quality;

class CoverTest : public EngineTest {
protected:
    CoverTest() {
        auto& eye = CreateObject().SetLocalPosition({0, 0, -5}).Add<Camera>();
        eye.cullingMask = MaskOf(kDefaultLayer);
        camera = eye;
    }

    // A square of that shader, at a place of its own.
    void AddSquare(const char* shader, float x) {
        auto& renderer = CreateObject().SetLocalPosition({x, 0, 0}).Add<MeshRenderer>();
        renderer.SetMesh(Mesh::Quad());
        auto texture = std::make_shared<Texture>(Image(64, 64, {200, 120, 40, 128}));
        texture->mipmaps = true;
        renderer.SetMaterial(Material::Make(shader, std::move(texture)));
    }

    // Three squares of kinds not drawn before, under a cover that expects captures.
    void CoverThreeNewKinds() {
        AddSquare(Shader::kToon, -.5f);
        AddSquare(Shader::kUnlitAlpha, 1);
        AddSquare(Shader::kUnlitAdditive, 2.5f);
        Shared<Graphics>().SetScreenCovered(true);
        Shared<Graphics>().ExpectCaptures();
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

    Graphics& graphics = Shared<Graphics>();
    CoverThreeNewKinds();
    // In a window the new kinds are spread over frames, as many as the machine needs.
    Shared<Application>().headless = false;
    int frames = 1;
    for (DrawFrame(); graphics.IsPreparingDraws() && frames < 100; ++frames) DrawFrame();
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

// A scene switch waits while new kinds are postponed: off-screen the frames it takes must not follow the machine's
// load.
TEST_F(CoverTest, OffScreenACoveredFrameMakesEveryNewKindAtOnce) {
    AddSquare(Shader::kUnlit, -2);
    DrawFrame();

    Graphics& graphics = Shared<Graphics>();
    CoverThreeNewKinds();
    DrawFrame();
    EXPECT_FALSE(graphics.IsPreparingDraws());
}

}  // namespace
}  // namespace lark
