// Steam, scent, sparkles and signs. Her face is dear to draw, so what lies over it is small and few.
#include "beauty/face/Face_Effect_Manager.h"
#include "beauty/spa/GameSpaSceneManager.h"
#include "beauty/spa/widgets/PimpleUiSignAutoDestory.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Sparkles.h"
#include "templates/kit/Stage.h"
#include "templates/spa/SpaTemplates.h"

namespace lark {
namespace {

using Spa = GameSpaSceneManager;

// From where the scene puts a pimple's sign to the pimple.
const Vec2 kToPimple{-26, -108};

// A cone of particles that stay behind when the tool moves on.
ParticleSettings& MakeJet(ParticleSystem& system, float coneAngle) {
    ParticleSettings& jet = system.settings;
    jet.playOnEnable = false;
    jet.worldSpace = true;
    jet.shape = ParticleSettings::Shape::Cone;
    jet.coneAngle = coneAngle;
    jet.radius = 8;
    jet.spin = {-50, 50};
    jet.sizeOverLife = {{{0, .3f}, {1, 1}}};
    return jet;
}

// The scene stands it upright.
void BuildSteam(SceneObject& root) {
    ParticleSettings& steam = MakeJet(MakeParticles(root.SetLocalScale(Vec3(kPropUnit)), "particle_steam"), 38);
    steam.rate = 11;
    steam.lifetime = {1, 1.3f};
    steam.speed = {150, 230};
    steam.size = {130, 190};
    steam.rotation = {-30, 30};
    steam.colors = {Color::White.WithAlpha(.8f)};
}

void BuildPerfume(SceneObject& root) {
    const auto puff = [](ParticleSettings& jet, int count, float size) {
        jet.loop = false;
        jet.duration = .1f;
        jet.rate = 0;
        jet.bursts = {{0, count}};
        jet.lifetime = {.55f, .7f};
        jet.speed = {350, 950};
        jet.drag = 3;
        jet.size = {size * .6f, size};
    };
    root.SetLocalScale(Vec3(kPropUnit)).SetLocalEuler({-10, 90, 0});
    ParticleSettings& mist = MakeJet(MakeParticles(root, "particle_steam"), 20);
    puff(mist, 6, 140);
    mist.colors = {Palette::Rose.WithAlpha(.7f), Palette::Lilac.WithAlpha(.7f)};
    ParticleSettings& hearts = MakeJet(AddParticles(root, "particle_heart"), 34);
    puff(hearts, 9, 72);
    hearts.colors = {Palette::Raspberry, Palette::Gold, Color::White};
    puff(MakeJet(AddParticles(root, "particle_petal"), 34), 6, 50);
}

void BuildFaceEffect(SceneObject& root) {
    root.Add<Face_Effect_Manager>().LifeTime = 2.4f;
    root.Add<AudioSource>().SetClip(Load<AudioClip>("sfx_success"));

    // Out of the pose that the scene gives it, to just before her nose.
    const Mat4 pose = Compose(Spa::kFaceEffectPosition, FromEuler(Spa::kFaceEffectEuler), Spa::kFaceEffectScale);
    SceneObject& page = root.AddChild("Page").SetLocalPosition(glm::inverse(pose) * Vec4(0, .56f, .085f, 1));
    page.SetLocalEuler(-Spa::kFaceEffectEuler).SetLocalScale(Vec3(kPropUnit / 6 / Spa::kFaceEffectScale.x));

    ParticleSettings& shine = AddTwinkles(page, {460, 340}, 22)->settings;
    shine.loop = false;
    shine.duration = 1.1f;
    shine.lifetime = {.7f, 1.1f};
    shine.size = {45, 105};
    ParticleSettings& stars = AddSparkleBurst(page, 330)->settings;
    stars.playOnEnable = true;
    stars.size = {34, 62};
}

void BuildPimpleBurst(SceneObject& root) {
    root.Add<AudioSource>().SetClip(Load<AudioClip>("sfx_sparkle"));
    ParticleSettings& stars = AddSparkleBurst(root, 80).At(kToPimple)->settings;
    stars.worldSpace = true;
    stars.bursts = {{0, 12}};
}

// A ring round the place, and an arrow that bobs at it from that side.
void AddSign(SceneObject& root, const char* ring, Vec2 place, Vec2 arrow) {
    SceneObject& sign = AddPanel(root, "Sign", 4).At(place);
    Breathe(AddSprite(sign, kSpaToolAtlas, ring), .1f, .5f);
    const float degrees = glm::degrees(std::atan2(-arrow.x, arrow.y));
    Drift(AddSprite(sign, kSpaToolAtlas, "sign_arrow").At(arrow).Turn(degrees), glm::normalize(arrow) * 10.f, .5f);
}

void BuildPimpleSign(SceneObject& root) {
    root.Add<PimpleUiSignAutoDestory>().continueTime = 12;
    AddSign(root, "sign_ring", kToPimple, {-34, 30});
}

// On both sides of her face; the place is on the screen's right, from between her eyes.
ObjectTemplate::Builder SignPair(Vec2 place) {
    return [=](SceneObject& root) {
        for (const Vec2& side : {Vec2(-1, 1), Vec2(1, 1)})
            AddSign(root, "sign_oval", kSpaFace + place * side, Vec2(46, -58) * side);
    };
}

}  // namespace

void EquipSpaEffects(GameSpaSceneManager& spa) {
    spa.SteamParticleSystem = MakeTemplate("Steam", BuildSteam);
    spa.PerfumeParticleSystem = MakeTemplate("Perfume", BuildPerfume);
    spa.FaceEffectObject = MakeTemplate("Face Effect", BuildFaceEffect);
    spa.pimpleParticlePrefab = MakeTemplate("Pimple Burst", BuildPimpleBurst);
    spa.pimpleSignPrefab = MakeTemplate("Pimple Sign", BuildPimpleSign);
}

void RegisterSpaSigns(Catalog& catalog) {
    catalog.AddTemplate("sign_yandai", SignPair({122, -72}));
    catalog.AddTemplate("sign_queban", SignPair({102, -122}));
}

}  // namespace lark
