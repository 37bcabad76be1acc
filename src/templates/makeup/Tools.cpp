// A tool leans to the left, so that the hand that holds it never hides its tip.
#include "beauty/makeup/GameMakeUpSceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Model.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "templates/kit/Sparkles.h"
#include "templates/kit/Stage.h"
#include "templates/makeup/MakeUpTemplates.h"

namespace lark {
namespace {

constexpr float kLeanDegrees = 28;
constexpr float kReach = 132;  // from the tip to where it is held

constexpr struct Tool {
    const char *name, *sound;
} kTools[] = {
    {"Prop/lipsticks", "sfx_lipstick"},   {"Prop/lip_gloss", "sfx_lipstick"}, {"Prop/blushbrush", "sfx_brush"},
    {"Prop/eyeshadowbrush", "sfx_brush"}, {"Prop/eyeliner", "sfx_pencil"},
};

// The models are in UI units, with the tip at the origin and the handle along +z.
SceneObject& AddBody(SceneObject& grip, const char* tool) {
    SceneObject& body = grip.AddChild("Body").SetLocalPosition({0, 0, -kReach});
    if (const auto model = Load<Model>(tool)) model->Build(body);
    return body;
}

// The scene stands it upright, which makes +z point down and +y face the camera.
void BuildTool(SceneObject& root, const Tool& tool) {
    root.SetName("Tool");
    root.Add<BoxCollider>().size = Vec3(220, 20, 310) * kPropUnit;
    root.Add<AudioSource>().SetClip(Load<AudioClip>(tool.sound));

    SceneObject& grip = root.AddChild("Grip").SetLocalEuler({0, -kLeanDegrees, 0}).SetLocalScale(Vec3(kPropUnit));
    SceneObject& tip = AddBody(grip, tool.name).AddChild("Tip").SetLocalPosition({0, 0, 10});
    tip.SetTag(GameMakeUpSceneManager::kTipTag);

    ParticleSettings& glitter = AddTwinkles(tip.AddChild("Glitter").SetLocalEuler({90, 0, 0}), Vec2(80), 9)->settings;
    glitter.worldSpace = true;
    glitter.size = {20, 40};
}

// Where the tip goes to and fro, in UI units from the middle of the screen while the scene frames that part.
const struct Lesson {
    const char *name, *tool;
    Vec2 from, to;
} kLessons[] = {
    {"Prop/spa@yanxian", "Prop/eyeliner", {45, -30}, {-75, -20}},
    {"Prop/spa@yanying", "Prop/eyeshadowbrush", {30, -5}, {-75, 0}},
    {"Prop/spa@saihong", "Prop/blushbrush", {40, -145}, {-25, -165}},
};

// The hand takes hold where the tool waits, carries a ghost of it over, and rubs.
AnimationClip LessonClip(const Lesson& lesson) {
    constexpr Ease kSoft = Ease::InOutSine;
    const Vec3 rest = (kPropRootPosition + GameMakeUpSceneManager::kToolRest - kUp * .28f) / kPropUnit;
    const Vec3 toGrip = AngleAxis(kLeanDegrees, kForward) * kUp * -kReach;
    const Vec3 home(-rest.x, rest.y, 0), from = Vec3(lesson.from, 0) + toGrip, to = Vec3(lesson.to, 0) + toGrip;
    return AnimationClip(
        "lesson",
        {{"Carrier",
          "position",
          {{1.2f, home}, {2, from, kSoft}, {2.5f, to, kSoft}, {3, from, kSoft}, {3.5f, to, kSoft}}},
         {"Prop", "material._Opacity", {{1.1f, 0.f}, {1.5f, .6f}, {3.5f, .6f}, {3.9f, 0.f}}},
         {"hand", "scale", {{.6f, Vec3(1.4f)}, {1, Vec3(1), kSoft}, {3.5f, Vec3(1)}, {3.9f, Vec3(1.4f), kSoft}}},
         {"hand", "alpha", {{.3f, 0.f}, {.7f, 1.f}, {3.5f, 1.f}, {3.9f, 0.f}}}},
        {}, WrapMode::Loop);
}

// It hangs on the heroine, six times her size and lowered as for her eyes, and lies just in front of the tool.
void BuildLesson(SceneObject& root, const Lesson& lesson) {
    const Vec3 screenMiddle = Vec3(0, .28f, kPropRootPosition.z + .01f) - Vec3(.13f, -3.16f, 0);
    SceneObject& page = AddPanel(root, "Page").Object();
    page.SetLocalPosition(screenMiddle / 6.f).SetLocalEuler({0, 180, 0}).SetLocalScale(Vec3(kPropUnit / 6));
    SceneObject& carrier = page.AddChild("Carrier");
    const auto hand = AddSprite(carrier, kCommonAtlas, "hand").Width(120).Pivot({.44f, .95f});
    hand.Tint(Color::White.WithAlpha(0)).Object().SetLocalPosition({0, 0, -40});

    SceneObject& grip =
        carrier.AddChild("Grip").SetLocalRotation(AngleAxis(kLeanDegrees, kForward) * FromEuler({90, 0, 0}));
    if (const auto ghost = AddBody(grip, lesson.tool).GetInChildren<Renderer>()) {
        const MaterialRef sheer = Material::Make("Doll/Sheer");
        sheer->SetFloat("_Opacity", 0);
        sheer->SetQueue(kTransparentQueue - 1);
        ghost->SetMaterials({sheer, sheer});
    }
    Animator& animator = page.Add<Animator>();
    animator.AddClip(LessonClip(lesson));
    animator.playOnEnable = true;
}

}  // namespace

void RegisterMakeUpTools(Catalog& catalog) {
    for (const Tool& tool : kTools)
        catalog.AddTemplate(tool.name, [&tool](SceneObject& root) { BuildTool(root, tool); });
    for (const Lesson& lesson : kLessons)
        catalog.AddTemplate(lesson.name, [&lesson](SceneObject& root) { BuildLesson(root, lesson); });
}

}  // namespace lark
