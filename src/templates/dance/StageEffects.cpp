// What comes and goes on the stage: the sky of a show time, the winner's confetti, and what follows a dancer.
#include "dance/venue/GameRaceSpeedLineController.h"
#include "dance/venue/GameRaceWindUvEffect.h"
#include "engine/assets/Resources.h"
#include "engine/particles/Trail.h"
#include "engine/render/LookAhead.h"
#include "engine/render/MeshRenderer.h"
#include "templates/dance/DanceParts.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Sparkles.h"

namespace lark {
namespace {

constexpr int kSkyDepth = -1, kDaisDepth = 0, kHaloDepth = 3;
// By then the venue has returned and covers the sky.
constexpr float kSkySeconds = 12;
const std::vector<Color> kConfetti = {Palette::Gold, Palette::Raspberry, Palette::Mint, Palette::Lilac, Color::White};

// A band right across the sky, over which its texture repeats.
SceneObject& AddStrip(SceneObject& set, LookAhead& looks, const std::string& shader, const std::string& picture,
                      Vec2 position, float height) {
    constexpr float kLength = 3600;
    const TextureRef texture = Load<Texture>(picture);
    texture->wrap = Texture::Wrap::Repeat;
    const MaterialRef material = Material::Make(shader, texture);
    material->SetMainTextureScale({kLength / height * float(texture->Height()) / float(texture->Width()), 1});

    SceneObject& mark = AddMark(set, position, -.8f);
    const auto strip = AddTexture(mark, texture).Size(kLength, height).Depth(2);
    // The renderer has no mesh: it only lends the scrolling material to the widget, which keeps it among the scenery.
    auto& renderer = strip.Object().Add<MeshRenderer>();
    renderer.SetMaterial(material);
    strip->material = renderer.OwnMaterial();
    looks.ShowsQuads({.texture = texture, .material = material});
    return strip;
}

// The sky waits unshown until show time, and the trails that follow a dancer's hands come with the dance: what stays
// out shows their looks to the curtain.
void AddSky(SceneObject& set, const std::string& sky) {
    auto& looks = CreateObject("Show Looks").Add<LookAhead>();
    looks.ShowsTemplate(Load<ObjectTemplate>("TrailBox"));
    Spin(AddTexture(AddMark(set, {0, 190}, -1), sky).Size(Vec2(3400)), 40);
    // A castle and a colonnade of arches on cloud banks stand still under the turning light.
    AddTexture(AddMark(set, {0, 245}, -.9f), "show_castle").Size(3000, 525).Depth(1);
    AddStrip(set, looks, Shader::kUnlitAlpha, "dance_rainbow", {0, 130}, 190)
        .Add<GameRaceWindUvEffect>()
        .mUvChangeSpeed = .2f;

    auto& streaks =
        AddStrip(set, looks, "Larkspin/Speed Line", "dance_streaks", {0, 420}, 110).Add<GameRaceSpeedLineController>();
    streaks.mUvChangeSpeed = .3f;
    streaks.mIsUvShouldChange = true;
    streaks.mStoredColrs = {Palette::Cream};
}

void AddDais(SceneObject& set) {
    AddTexture(AddMark(set, {0, 160}, -.2f), "show_props").Size(2400, 800);
    Spin(AddSprite(AddFloorMark(set, 0, .08f), kStageAtlas, "dais").Size(Vec2(900)).Depth(1), 30);
    for (const float side : {-1.f, 1.f}) {
        Drift(AddSprite(AddMark(set, {side * 520, 20}, -.4f), kStageAtlas, "cloud").Scale(1.3f), {side * 26, 12}, 1.9f);
        Drift(AddSprite(AddMark(set, {side * 440, -25}, .6f), kStageAtlas, "cloud").Depth(2), {-side * 20, 10}, 1.5f);
    }
}

}  // namespace

SceneObject& AddSet(SceneObject& parent, std::optional<int> paintedDepth) {
    SceneObject& set = parent.AddChild("Set").SetLocalEuler({0, 180, 0}).SetLocalScale(Vec3(1 / kSetUnits));
    auto& panel = set.Add<Panel>();
    panel.depth = paintedDepth.value_or(kHaloDepth + 1);
    if (paintedDepth) panel.queue = kBackgroundQueue;
    return set;
}

SceneObject& AddMark(SceneObject& set, Vec2 position, float z) {
    return set.AddChild("Mark").SetLocalPosition({position, -z * kSetUnits});
}

SceneObject& AddFloorMark(SceneObject& set, float x, float z) {
    return AddMark(set, {x, 0}, z).SetLocalEuler({90, 0, 0});
}

Built<SpriteWidget> AddBeam(SceneObject& parent, Color color, Vec2 size) {
    return AddSprite(parent, kStageAtlas, "beam").Size(size).Pivot({.5f, 1}).Tint(color);
}

void CreateShowTimeSky(const std::string& sky) {
    SceneObject& root = CreateObject("Show Time Effects").SetTag("ShowTimeEffect");
    AddSky(AddSet(root, kSkyDepth).SetName("Sky"), sky);
}

void FinishShowTime(const std::string& shower) {
    SceneObject& root = *FindWithTag("ShowTimeEffect");
    AddDais(AddSet(root, kDaisDepth).SetName("Dais"));
    AnimationClip clip("show_time");
    for (const char* set : {"Sky", "Dais"}) clip.tracks.push_back({set, "active", {{0, 1.f}, {kSkySeconds, 0.f}}});
    AddClip(root, std::move(clip)).playOnEnable = true;

    SceneObject& air = AddSet(root);
    for (const std::string& texture : {shower, std::string("particle_note")}) {
        ParticleSettings& rising =
            AddFloaters(AddMark(air, {0, 60}, -.5f), texture, {1500, 260}, {0, 150}, 7, 3.5f)->settings;
        rising.loop = false;
        rising.duration = kSkySeconds - 1;
        rising.size = {28, 54};
        rising.colors = {Palette::Gold, Palette::Rose, Palette::Mint, Color::White};
    }
}

void CreateAwardEffects() {
    SceneObject& root = CreateObject("Award Effects").SetTag("BanJiangEffect");
    SceneObject& light = AddSet(root, kHaloDepth);
    Spin(AddSprite(AddMark(light, {0, 250}, -.3f), kCommonAtlas, "rays").Size(Vec2(620)), 16);
    Spin(AddSprite(AddFloorMark(light, 0, 0), kStageAtlas, "halo").Size(Vec2(330)), 8);

    SceneObject& air = AddSet(root);
    ParticleSettings& rain =
        AddFloaters(AddMark(air, {0, 560}, 0), "particle_confetti", {1100, 120}, {0, -210}, 46, 3.6f)->settings;
    rain.box.z = 500;
    rain.size = {11, 20};
    rain.spin = {-260, 260};
    rain.colors = kConfetti;
    rain.worldSpace = true;
    for (const float side : {-1.f, 1.f}) {
        ParticleSettings& firework = AddSparkleBurst(AddMark(air, {side * 290, 410}, -.4f), 130)->settings;
        firework.loop = firework.playOnEnable = true;
        firework.duration = 4 * kBeatSeconds;
        firework.bursts = {{(2 + side) * kBeatSeconds, 22}};
    }

    // The effects sway a little about the winner.
    const AnimationTrack sway{"",
                              "position",
                              {{0, Vec3(0)},
                               {2, {.025f, 0}, Ease::InOutSine},
                               {5, {-.025f, 0}, Ease::InOutSine},
                               {7, Vec3(0), Ease::InOutSine}}};
    AddClip(CreateObject("Award Position").SetTag("PositionAward"),
            AnimationClip("sway", {sway}, {SoundAt(0, "sfx_win")}));
}

void BuildNameTag(SceneObject& root) {
    SceneObject& tag = AddMark(AddSet(root), {0, 15}, .26f).SetLocalScale(Vec3(.34f));
    // Colour and badge lead a child who cannot read from the dancer to her row in the ranking.
    int dancer = 0;
    for (const char* pill : {"pill", "pill_teal", "pill_violet"}) {
        const std::string number = std::to_string(dancer++);
        const auto plate = AddSliced(tag, kCommonAtlas, pill, {290, 96}).Named("Plate " + number).Hidden();
        AddSprite(plate, kDanceAtlas, "badge_" + number).Width(128).At(-118, 4);
    }
    AddText(tag, "Zimo", 46, {160, 70}).Lines(1).At(30, 3).Depth(2);
}

// It shows the child which dancer is hers.
void BuildHalo(SceneObject& root) {
    SceneObject& mark = AddFloorMark(AddSet(root.SetLocalPosition({0, 0, .25f}), kHaloDepth), 0, 0);
    Spin(AddSprite(mark, kStageAtlas, "halo").Size(Vec2(290)), 16 * kBeatSeconds);
    AddClip(mark, AnimationClip("light_up", {Pop("", 0)})).playOnEnable = true;
}

void BuildCrown(SceneObject& root) {
    // Midway between the heroine's line and the rivals', just above their hair, so that it floats over whoever wins.
    SceneObject& mark = AddMark(AddSet(root.SetLocalPosition({0, 0, .125f})), {0, 398}, 0);
    SceneObject& body = mark.AddChild("Body");
    const auto crown = AddSprite(body, kStageAtlas, "crown").Width(112);
    Drift(crown, {0, 9}, 2 * kBeatSeconds);
    Sway(crown, 5, 4 * kBeatSeconds);
    AddTwinkles(body, {130, 80}, 6);
    AddClip(mark, AnimationClip("crowning",
                                {Pop("Body", 1), {"Body", "position", {{1, {0, 70}}, {2.4f, Vec3(0), Ease::OutSine}}}}))
        .playOnEnable = true;
}

void BuildHandTrail(SceneObject& root) {
    constexpr float kWidth = .03f;
    auto& ribbon = root.AddChild("Ribbon").SetLocalPosition(kUp * (-kWidth / 2)).Add<Trail>();
    ribbon.SetMaterial(Material::Make("Larkspin/Unlit Alpha Behind", Load<Texture>("dance_trail")));
    ribbon.automatic = true;
    ribbon.height = kWidth;
    ribbon.startColor = Palette::Gold.WithAlpha(.9f);
    ribbon.endColor = Palette::Raspberry.WithAlpha(0);
    ribbon.StartTrail(.4f, 0);

    ParticleSettings& dust = AddTwinkles(root, Vec2(.02f), 9)->settings;
    dust.worldSpace = true;
    dust.size = {.02f, .045f};
    dust.lifetime = {.5f, .8f};
    dust.gravity = {0, -.12f, 0};
}

}  // namespace lark
