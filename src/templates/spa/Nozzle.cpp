// The shower: a picture that always faces the camera, and drops that fly where the shower aims and land on her face.
#include "beauty/paint/ZimoMakeupShowerhead.h"
#include "beauty/spa/GameSpaSceneManager.h"
#include "beauty/spa/widgets/NozzleLookAt.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/WidgetTween.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Sparkles.h"
#include "templates/spa/SpaTemplates.h"

namespace lark {
namespace {

const Vec3 kRootPosition{.255f, .25f, .7f};
constexpr float kRootScale = 1.2f;
// A UI unit at that distance from the camera, in the shower's own units.
constexpr float kUnit = 1 / (1440 * kRootScale * GameSpaSceneManager::kNozzleScale);

class FacesCamera : public Component {
protected:
    void LateUpdate() override {
        if (const auto camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
    }
};

void AddBody(SceneObject& root) {
    SceneObject& body = AddPanel(root, "Shower").Add<FacesCamera>().Object().SetLocalScale(Vec3(kUnit));
    auto& grip = body.Add<BoxCollider>();
    grip.center = {-40, -50, 0};
    grip.size = {210, 290, 4};
    AddSprite(body, kSpaToolAtlas, "shower_hose").At(-88, -150).Pivot({.5f, 1}).Size(36, 760);
    AddSprite(body, kSpaToolAtlas, "shower").At(-30, -50).Depth(2);
}

// They land about under the finger that holds the handle, and widely enough for loose scribbling.
ParticleSystem& AddWater(SceneObject& root) {
    const auto water = AddParticles(root, "particle_drop");
    water.Object().SetLocalPosition(Vec3(22, -14, 12) * kUnit).SetLocalScale(Vec3(kUnit));
    water.Object().SetLocalRotation(LookRotation({-.02f, 0, 1}));
    ParticleSettings& drops = water->settings;
    drops.playOnEnable = false;
    drops.worldSpace = true;
    drops.rate = 130;
    drops.shape = ParticleSettings::Shape::Cone;
    drops.radius = 30;
    drops.coneAngle = 10;
    drops.speed = {1350, 1650};
    drops.lifetime = {.6f};
    drops.size = {18, 32};
    drops.rotation = {0, 25};
    drops.gravity = {0, -1300, 0};
    drops.alphaOverLife = {{{0, 1}, {.8f, 1}, {1, 0}}};
    drops.collidesWith = MaskOf(kDefaultLayer);

    water.Add<ZimoMakeupShowerhead>()->rootTrans = root;
    auto& sound = water.Object().Add<AudioSource>();
    sound.SetClip(Load<AudioClip>("sfx_water"));
    sound.SetLoop(true);
    return water;
}

void AddSplashes(SceneObject& root, ParticleSystem& water) {
    const Handle<ParticleSystem> splashes = AddParticles(root, "particle_bubble");
    splashes->Object().SetLocalScale(Vec3(kUnit));
    ParticleSettings& bubbles = splashes->settings;
    bubbles.worldSpace = true;
    bubbles.rate = 0;
    bubbles.maxParticles = 14;
    bubbles.speed = {120, 260};
    bubbles.lifetime = {.4f, .8f};
    bubbles.size = {22, 50};
    water.onCollision.Subscribe(splashes.Get(), [splashes](const std::vector<ParticleHit>& hits) {
        splashes->Object().SetPosition(hits.front().point + hits.front().normal * .1f);
        splashes->Emit(1);
    });
}

void BuildNozzle(SceneObject& root) {
    root.SetName("Nozzle").Add<NozzleLookAt>().SetEnabled(false);
    root.Add<AudioSource>().SetClip(Load<AudioClip>("sfx_drip"));
    ScaleTween& grow = root.Add<ScaleTween>();
    grow.to = Vec3(GameSpaSceneManager::kNozzleScale);
    grow.from = grow.to * 1.08f;
    grow.duration = .15f;
    AddBody(root);
    AddSplashes(root, AddWater(root));
}

}  // namespace

// It is turned so that the shower leaves by the bottom of the screen, which is as near in any window.
void AddNozzleRoot(SceneObject& stage) {
    SceneObject& root = stage.AddChild("Nozzle Root").SetTag("Scene_Nozzle_Root");
    root.SetLocalPosition(kRootPosition).SetLocalEuler({0, 0, 90}).SetLocalScale(Vec3(kRootScale));
}

void RegisterNozzle(Catalog& catalog) { catalog.AddTemplate("Prop/nozzle_001", BuildNozzle); }

}  // namespace lark
