/*
 * Builds four levels for trying single parts of the game and registers them by name: a dance
 * chart, an advertisement, and two make-up benches. The benches share BuildCloseUp, which sets the
 * stage at once and leaves a routine to dress the doll over the following frames. Only when she is
 * dressed and her face has a collider does a callback add the harness, which takes its steps from
 * kSteps. The chart level instead places the game's own target templates, with their show
 * animation switched off, and adds its test component last.
 */
#include "templates/devtools/DeveloperLevels.h"

#include "ZimoCommon/EmbeddedAdvertising/TestAd.h"
#include "core/GameData.h"
#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "dance/targets/DanceSceneButtonClick.h"
#include "dance/targets/DanceSceneButtonDoubleClick.h"
#include "devtools/TestDance.h"
#include "devtools/TestMainController.h"
#include "devtools/TestMakeupController.h"
#include "dress/controller/ZimoDressController.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Build.h"
#include "templates/dance/DanceParts.h"
#include "templates/dress/DressEffects.h"
#include "templates/kit/Scenes.h"
#include "templates/kit/Stage.h"

namespace lark {
namespace {

using StepType = TestMakeupController::MakeupStepType;

// One make-up step, shared by both harnesses. The type goes only to the finger harness; the scene
// harness gets just the name, the layer and the pictures.
struct Step {
    StepType type;
    const char* name;
    const char* picture;  // its colour is the pattern, and its alpha the mask
    int layer;
};

// The harnesses receive the steps in this order, while the layer is a separate number: rouge comes
// last here but has layer 1, and the mask comes first with layer 7.
constexpr Step kSteps[] = {
    {StepType::Mask, "Mask", "Test/mask", 7},
    {StepType::EyeBrow, "Eyebrow", "Test/eyebrow", 6},
    {StepType::EyeShadow, "Eyeshadow", "Test/eyeshadow", 2},
    {StepType::EyeLine, "Eyeline", "Test/eyeline", 3},
    {StepType::LipStick, "Lipstick", "Test/lipstick", 4},
    {StepType::LipGloss, "Lip gloss", "Test/lip_gloss", 5},
    {StepType::Rouge, "Rouge", "Test/rouge", 1},
};

void AddBackdrop(SceneObject& stage, const std::string& picture) {
    AddTexture(AddPanel(AddUiRoot(stage, kBehindLayer, -10), "Backdrop"), picture).Stretched(Stretch::Mode::Cover);
}

// Gets the face and the lashes once they are on the doll.
using WhenDressed = std::function<void(SceneObject& face, SceneObject& lashes)>;

// A coroutine that takes its arguments by value, because it goes on after its caller has returned.
// The order matters: the dress data must be ready before the doll is handed over, and the basic
// dress must be ready before its face and eyelash renderers are asked for.
Routine Dress(Handle<SceneObject> doll, WhenDressed then) {
    // The dresser may have been created only in this frame, so it is looked up in the next one.
    co_await NextFrame();
    const Handle<ZimoDressController> dresser = ZimoDressController::SharedController();
    GameData::SharedData().Init();
    dresser->PrepareDressDatas();
    co_await Until([=] { return dresser->AllsDressDataPrepareIsReady(); });
    dresser->SetDressCharacter(doll, GameData::CharacterRootBoneName());
    dresser->PrepareBasicDress();
    co_await Until([=] { return dresser->AllBasicDressPrepareIsReady(); });
    dresser->UpdateStyleItems(false, false, true);
    // She stands as in the make-up room, arms down, breathing and blinking, but without the room's nods and songs:
    // her head stays where the collider has it.
    dresser->StopCharacterIdleAnimation(false);
    const auto& pose = GameData::SharedData().CharacterMakeupPoseAnimPlayerData();
    if (const auto player = doll->Get<ZimoRoleIdleAnimationPlayer>(); player && pose) {
        // The pose data belongs to the shared game data. A copy is changed, so that dropping the
        // special animations here does not take them from the rest of the game.
        auto still = std::make_shared<ZimoRoleIdleAnimPlayerData>(*pose);
        still->SpecialAnimDatas = nullptr;
        player->UpdateAnimationDatas(still, true, true);
    }

    const Handle<SkinnedMeshRenderer> face = dresser->RendererOfCategory("face");
    // The collider gets the renderer's shared mesh, which does not follow the animated bones. This
    // is why the head has to keep still.
    face->Object().GetOrAdd<MeshCollider>().SetMesh(face->SharedMesh());
    then(face->Object(), dresser->RendererOfCategory("eyelash")->Object());
}

// The doll in close-up under a root that turns her. `start` adds the harness to `host` when she is dressed.
void BuildCloseUp(
    std::function<void(SceneObject& host, SceneObject& root, SceneObject& face, SceneObject& lashes)> start) {
    SceneObject& stage = CreateObject("Stage");
    AddStageCamera(stage);
    AddBackdrop(stage, "quarn_spa_background");

    // A point at height h on the doll ends up at 6h - 3.15 in the stage, so what lies .525 above
    // her origin comes to the middle, at 0. Change the scale and the offset together.
    SceneObject& root = stage.AddChild("Content Root").SetLocalPosition({0, -3.15f, 0}).SetLocalScale(Vec3(6));
    SceneObject& doll = root.AddChild("Doll");
    MakeDoll(doll);
    // A controller that already exists is used again, so that there is no second one beside it.
    if (!ZimoDressController::SharedController()) AddDressController(CreateObject("Dress Controller"));

    SceneObject& host = CreateObject("Harness");
    // The callback runs after this function has returned. It therefore holds its own copy of
    // `start`, while host and root are scene objects and not locals.
    host.Add<GestureManager>().Start(Dress(doll, [&host, &root, start](SceneObject& face, SceneObject& lashes) {
        World::Current().Build([&] { start(host, root, face, lashes); });
    }));
}

// The lashes are not needed here. The parameter stays so that both harness functions fit
// BuildCloseUp.
void AddSceneHarness(SceneObject& host, SceneObject& root, SceneObject& face, SceneObject&) {
    auto& harness = host.Add<TestMainController>();
    harness.sceneContentRootTrans = root;
    harness.makeupTarget = face;
    for (const Step& step : kSteps) {
        const TextureRef picture = Load<Texture>(step.picture);
        // The same texture is passed twice, once for the pattern and once for the mask.
        harness.makeupStepDatas.push_back({step.name, step.layer, Load<Texture>("Test/brush"), picture, picture});
    }
}

ZimoMakeupShowerhead& CreateShower() {
    SceneObject& root = CreateObject("Shower").SetLocalPosition({0, .28f, .7f}).SetLocalEuler({0, 180, 0});
    auto& water = root.Add<ParticleSystem>();
    water.SetMaterial(Material::Make(Shader::kUnlitAlpha, Load<Texture>("particle_bubble")));
    // This replaces the settings as a whole, so fields not named here fall back to their defaults.
    // The water waits to be started. At 1.6 to 2 units a second for half a second, a bubble gets
    // .8 to 1 unit far, and it collides only with the default layer.
    water.settings = {.playOnEnable = false,
                      .worldSpace = true,
                      .rate = 120,
                      .shape = ParticleSettings::Shape::Cone,
                      .radius = .01f,
                      .coneAngle = 5,
                      .lifetime = {.5f},
                      .speed = {1.6f, 2},
                      .size = {.012f, .028f},
                      .collidesWith = MaskOf(kDefaultLayer)};
    auto& shower = root.Add<ZimoMakeupShowerhead>();
    shower.rootTrans = root;
    return shower;
}

void AddFingerHarness(SceneObject& host, SceneObject& root, SceneObject& face, SceneObject& lashes) {
    auto& harness = host.Add<TestMakeupController>();
    harness.makeupTarget = face;
    harness.eyeLash = lashes;
    harness.characterRootTrans = root;
    harness.showerhead = CreateShower();
    for (const Step& step : kSteps) {
        const TextureRef picture = Load<Texture>(step.picture);
        harness.makeupStepDatas.push_back({step.type, step.name, step.layer, Load<Texture>("Test/brush"),
                                           Load<Texture>("Test/eraser"), picture, picture});
    }
}

// Its rings stand still where a press is perfect, so it stays for as long as the level.
template <class Target>
Target& AddStandingTarget(SceneObject& ui, const char* tag) {
    SceneObject& object =
        Load<ObjectTemplate>(Target::kResource)->Instantiate(ui).SetLayerOfTree(ui.Layer()).SetTag(tag);
    // Without its animator the target neither shrinks its ring nor sends the end message after 1.5
    // s. The judgement labels have clips of their own, which this leaves alone.
    object.Get<Animator>()->SetEnabled(false);
    // The whole tree is searched because the double target has a ring under each of its two
    // buttons.
    object.Visit([](SceneObject& part) {
        if (part.Name() == Target::kRingName) part.SetLocalScale(Vec3(.5f));
    });
    return *object.Get<Target>();
}

void BuildChartTest() {
    SceneObject& stage = CreateObject("Stage");
    AddBackdrop(stage, "select_place_bg");
    SceneObject& ui = AddPanel(AddUiRoot(stage), "Targets").Tag("UI_Root");
    AddSliced(ui, kCommonAtlas, "panel_glass", {960, 620}).Named("Safe Area").At(0, -40).Depth(-10);

    // Each plate wears the dancer's badge from the contest's ranking.
    struct Plate {
        const char* dancer;
        const char* shown;
    };
    float x = -280;
    int badge = 0;
    for (const Plate& plate : {Plate{"Zimo", "Zimo"}, Plate{"Dancer1", "Rival 1"}, Plate{"Dancer2", "Rival 2"}}) {
        const auto pill = AddSliced(ui, kCommonAtlas, "pill_violet", {260, 96}).At(x, 325);
        AddSprite(pill, kDanceAtlas, "badge_" + std::to_string(badge++)).Width(44).At(-88, 3);
        AddText(pill, plate.shown, 22, {96, 40}).At(-12, 3);
        // The label starts empty, and its name uses the dancer's internal name and not the one
        // shown: the plate that reads "Rival 1" holds "Label - Dancer1 - Score".
        AddText(pill, "", 30, {80, 40})
            .Named(std::string("Label - ") + plate.dancer + " - Score")
            .At(76, 3)
            .Tint(Palette::Gold);
        x += 280;
    }
    AddStandingTarget<DanceSceneButtonClick>(ui, "DanceClick");
    AddStandingTarget<DanceSceneButtonDoubleClick>(ui, "DanceDoubleClick").init();
    stage.Add<TestDance>();
}

void BuildAdTest() {
    SceneObject& stage = CreateObject("Stage");
    AddBackdrop(stage, "select_place_bg");
    SceneObject& ui = AddUiRoot(stage);
    // This level adds no stage camera, so the interface's own camera takes the main tag.
    ui.GetInChildren<Camera>()->Object().SetTag(Camera::kMainTag);
    AddSliced(ui, kCommonAtlas, "panel", {610, 610}).Depth(-1);
    Load<ObjectTemplate>("ad_billboard")->Instantiate(ui).SetLayerOfTree(ui.Layer());
    // Says that the picture leads out of the game. It lies on the billboard and takes no touch of its own,
    // so a touch on it reaches the billboard.
    AddSprite(ui, kCommonAtlas, "open").Width(84).At(196, -196).Depth(1);
    stage.Add<TestAd>();
}

}  // namespace

void RegisterDeveloperLevels(Catalog& catalog) {
    catalog.AddLevel("TestDance", BuildChartTest);
    catalog.AddLevel("TestAd", BuildAdTest);
    catalog.AddLevel("TestMakeupScene", [] { BuildCloseUp(AddSceneHarness); });
    catalog.AddLevel("TestMakeup", [] { BuildCloseUp(AddFingerHarness); });
}

}  // namespace lark
