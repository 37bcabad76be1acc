#include "templates/dress/DressEffects.h"

#include "dress/controller/ZimoDressController.h"
#include "dress/controller/ZimoSkinnedMeshParticleEffect.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LookAhead.h"
#include "engine/render/MeshRenderer.h"

namespace lark {
namespace {

MaterialRef Translucent(const std::string& texture) {
    return Material::Make(Shader::kUnlitAlpha, Load<Texture>(texture));
}

void BuildSparkle(SceneObject& root, const MaterialRef& twinkle, const AudioClipRef& sound) {
    auto& particles = root.Add<ParticleSystem>();
    particles.settings.rate = 0;
    particles.SetMaterial(twinkle);
    root.Add<AudioSource>().SetClip(sound);

    // A quick flurry, so that it answers the tap and then lets her be seen.
    auto& sparkle = root.Add<ZimoSkinnedMeshParticleEffect>();
    sparkle.emitDurationMin = .7f;
    sparkle.emitDurationMax = .9f;
    sparkle.emitIntervalMin = .04f;
    sparkle.emitIntervalMax = .09f;
    sparkle.emitCountRatioMin = .001f;
    sparkle.emitCountRatioMax = .002f;
    sparkle.particleLifetimeMin = .6f;
    sparkle.particleLifetimeMax = 1.1f;
    sparkle.particleSizeMin = .014f;
    sparkle.particleSizeMax = .034f;
    sparkle.particleSizeCurveOverLifetime = {{{0, 0, 0, 6}, {.25f, 1}, {1, 0}}};
}

// A shader of their own, since they sit on the cloth, which would hide half of each.
MaterialRef TwinkleMaterial() { return Material::Make("Larkspin/Twinkle", Load<Texture>("dress_twinkle")); }

// It holds its picture and its sound, or the purge after each change would have them read again for the next.
TemplateRef SparkleTemplate(const MaterialRef& twinkle) {
    const AudioClipRef sound = Load<AudioClip>("sfx_item_on");
    return MakeTemplate("Sparkle", [=](SceneObject& root) { BuildSparkle(root, twinkle, sound); });
}

// What a tap may show on her, for a curtain to make ready: the sparkle of a garment put on, the garments of the
// wardrobe's shaders in each kind of texture that the baker gives them, the layers of make-up and a lesson's ghost of
// a tool with the hand that carries it.
TemplateRef LooksOnTapTemplate(const TemplateRef& sparkle) {
    using Kind = LookAhead::TextureKind;
    // The baker's pictures have sides of powers of two, or only a width of one (most of them), or neither.
    constexpr std::optional<Kind> kGarmentTextures[] = {
        std::nullopt,
        Kind{.repeats = false},
        Kind{.repeats = true},
        Kind{.repeats = false, .powerOfTwoWidth = true},
        Kind{.repeats = true, .powerOfTwoWidth = true},
        Kind{.repeats = false, .powerOfTwoWidth = true, .powerOfTwoHeight = true},
        Kind{.repeats = true, .powerOfTwoWidth = true, .powerOfTwoHeight = true}};
    return MakeTemplate("Looks On Tap", [=](SceneObject& root) {
        auto& ahead = root.Add<LookAhead>();
        ahead.ShowsTemplate(sparkle);
        for (const char* shader : {"Doll/Cloth", "Doll/Drape", "Doll/Lace"}) {
            for (const auto& texture : kGarmentTextures) ahead.ShowsMesh(shader, texture, LookAhead::Pose::Skinned);
        }
        ahead.ShowsMesh("Doll/Gloss", std::nullopt).ShowsMesh("Doll/Sheer", std::nullopt);
        for (const bool powerOfTwoWidth : {false, true}) {
            ahead.ShowsQuads({.texture = LookAhead::StandIn({.mipmaps = false, .powerOfTwoWidth = powerOfTwoWidth}),
                              .depthTest = true});
        }
    });
}

void BuildShadow(SceneObject& root) {
    // The shadow resets its object's scale, so the mesh itself has the size and lies on the floor.
    const auto blob = std::make_shared<Mesh>(*Mesh::Quad());
    for (Vertex& vertex : blob->vertices) vertex.position = {vertex.position.x * .3f, 0, vertex.position.y * .3f};
    blob->MarkChanged();

    auto& renderer = root.Add<MeshRenderer>();
    renderer.SetMesh(blob);
    renderer.SetMaterial(Translucent("blob_shadow"));
}

}  // namespace

ZimoDressController& AddDressController(SceneObject& object) {
    auto& controller = object.Add<ZimoDressController>();
    const MaterialRef twinkle = TwinkleMaterial();
    controller.DressLightEffectObjectPrefab = SparkleTemplate(twinkle);
    controller.LooksOnTapObjectPrefab = LooksOnTapTemplate(controller.DressLightEffectObjectPrefab);
    controller.CharacterShadowObjectPrefab = MakeTemplate("Shadow", BuildShadow);
    return controller;
}

ParticleSystem& AddSuitEffect(SceneObject& parent) {
    SceneObject& object =
        parent.AddChild("Suit Effect").SetTag("Scene_Character_ParticleEffect").SetLocalEuler({-90, 0, 0});
    object.Add<AudioSource>().SetClip(Load<AudioClip>("sfx_suit"));

    auto& stars = object.Add<ParticleSystem>();
    stars.SetMaterial(Translucent("particle_star"));
    stars.settings = {
        .playOnEnable = false,
        .rate = 26,
        .bursts = {{0, 8}},
        .shape = ParticleSettings::Shape::Cone,
        .radius = .2f,
        .coneAngle = 8,
        .lifetime = {1.4f, 2.2f},
        .speed = {.2f, .36f},
        .size = {.02f, .05f},
        .rotation = {-180, 180},
        .spin = {-120, 120},
        .colors = {Color::Hex(0xffd35c), Color::Hex(0xff8fbd), Color::Hex(0x9fe8d8), Color::White},
        .sizeOverLife = {{{0, 0}, {.2f, 1}, {1, .3f}}},
        .alphaOverLife = {{{0, 1}, {.7f, 1}, {1, 0}}},
    };
    return stars;
}

}  // namespace lark
