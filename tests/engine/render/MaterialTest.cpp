/*
 * Checks how the text of a shader file turns into a material's queue and starting values, and how
 * a renderer makes its own copy of a shared material.
 */
#include "engine/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using MaterialTest = WorldTest;

TEST_F(MaterialTest, AShaderFileGivesStateAndDefaults) {
    const auto shader = Shader::Parse(R"(//! name Test/Two Words
//! blend additive
//! depth-write off
//! queue 2450
uniform vec4 _Tint;  // = 1 .5 0 1
uniform float _Gloss;  // = 2.5
uniform sampler2D _Detail;
)",
                                      "test");
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->Name(), "Test/Two Words");
    EXPECT_EQ(shader->blend, Shader::Blend::Additive);
    EXPECT_FALSE(shader->depthWrite);

    const Material material(shader);
    EXPECT_EQ(material.Queue(), 2450);
    EXPECT_EQ(material.GetColor("_Tint"), (Color{1, .5f, 0, 1}));
    EXPECT_EQ(material.GetFloat("_Gloss"), 2.5f);
    EXPECT_TRUE(material.HasProperty("_Detail"));
    EXPECT_FALSE(material.HasProperty("_Color"));

    // An unknown blend word, a directive without its value, an unknown directive and a uniform of
    // type vec3 each yield no shader, and together they log four lines with the file name.
    for (const char* faulty : {"//! blend sometimes", "//! queue", "//! glow on", "uniform vec3 _Odd;"}) {
        EXPECT_FALSE(Shader::Parse(faulty, "faulty.shader")) << faulty;
    }
    EXPECT_EQ(Logged("faulty.shader"), 4);
}

TEST_F(MaterialTest, ARendererCopiesASharedMaterialOnce) {
    const MaterialRef shared = Material::Make("No/Such Shader");
    EXPECT_EQ(Logged("No/Such Shader"), 1);
    auto& renderer = CreateObject().Add<MeshRenderer>();
    renderer.SetMaterial(shared);

    // The first call makes the copy and the second must return it again. Painting the copy black
    // leaves the shared material white.
    const MaterialRef own = renderer.OwnMaterial();
    own->SetMainColor(Color::Black);
    EXPECT_EQ(renderer.OwnMaterial(), own);
    EXPECT_EQ(shared->MainColor(), Color::White);
}

}  // namespace
}  // namespace lark
