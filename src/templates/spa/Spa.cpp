// The bath house's panels. The tray keeps its distance from her face in any window, since the cucumbers that go on her
// eyes are among its items.
#include "beauty/spa/GameSpaSceneManager.h"
#include "beauty/spa/widgets/GameUIDragButton.h"
#include "beauty/spa/widgets/RingProgressBar.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTween.h"
#include "templates/dress/WardrobeParts.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Scenes.h"
#include "templates/kit/Sparkles.h"
#include "templates/spa/SpaTemplates.h"

namespace lark {
namespace {

// Among the tray's items, the middle of the two cucumbers.
const Vec2 kBetweenCucumbers{51.5f, 40};
constexpr float kRackCell = 100;

void AddTray(SceneObject& ui) {
    SceneObject& tray = AddPanel(ui, "Tray", 1).Tag(GameSpaSceneManager::kTrayTag);
    AddSprite(tray, kSpaToolAtlas, "tray").At(310, -50).Touchable();
    AddPanel(tray, "Items", 6).At(kSpaFace - kBetweenCucumbers).Tag(GameSpaSceneManager::kTrayItemsTag);
    MakeSliding(tray, {0, -620});
}

void BuildSpaUi(SceneObject& ui) {
    // All eight show at once, in two columns of steps large enough for a small finger, and the scene never scrolls
    // them. The rack hangs from the top, far above the Next button.
    constexpr float kRackTop = 6;
    const Vec2 window{2 * kRackCell + 8, 4 * kRackCell + 12};
    const float middle = kUiHeight / 2 - kRackTop - window.y / 2 - 6;
    SceneObject& rack = AddPanel(AddAnchor(ui, Side::Right), "Rack", 2).At(-window.x / 2 - 12, 0);
    AddSliced(rack, kCommonAtlas, "panel", window + 12.f).At(0, middle).Touchable();
    AddCategoryBar(rack, {.size = window, .cellSize = Vec2(kRackCell), .columns = 2, .margin = 6, .depth = 3})
        .At(0, middle);

    AddTray(ui);
    AddSpaHint(ui);
    AddMapButton(ui);
    AddNextButton(ui);
}

void PopIn(SceneObject& object) {
    ScaleTween& pop = object.SetLocalScale(Vec3(.2f)).Add<ScaleTween>();
    pop.from = object.LocalScale();
    pop.duration = .25f;
    pop.ease = Ease::OutBack;
}

void BuildTool(SceneObject& root) {
    Built(root.Add<SpriteWidget>()).Touchable({170, 180});
    root.Add<GameUIDragButton>();
    root.Add<AudioSource>();
    AddClickSound(root, "sfx_pop");
    root.Get<ClickSound>()->trigger = ClickSound::Trigger::Press;
    PopIn(root);

    SceneObject& point = root.AddChild("Effect Point").SetTag(GameSpaSceneManager::kEffectPointTag);
    ParticleSettings& glitter = AddTwinkles(point, Vec2(100), 4)->settings;
    glitter.worldSpace = true;
    glitter.size = {18, 36};
}

// The scene holds it over the spout; the picture hangs lower, where it hides neither her eyes nor the mist.
void BuildRing(SceneObject& root) {
    const auto plate = AddSprite(root, kSpaToolAtlas, "ring_back").At(-10, -165).Depth(1);
    const auto fill = AddSprite(plate, kSpaToolAtlas, "ring_fill");
    fill->mode = SpriteWidget::Mode::FilledRadial;
    fill->fillAmount = 0;
    PopIn(plate);

    RingProgressBar& ring = root.Add<RingProgressBar>();
    ring.ForeGround = fill;
    ring.mUseTime = 4;
    const Handle<ParticleSystem> cheer = AddSparkleBurst(plate, 110);
    ring.RingProgressBarFinlshed.Subscribe(&ring, [cheer] { cheer->Play(); });
}

void SetUp(GameSpaSceneManager& spa) {
    spa.UIAtlasPropUI = Load<Atlas>(kSpaToolAtlas);
    spa.dollPrefab = MakeTemplate("Doll", MakeDoll);
    spa.uiCategoryButtonObjectPrefab = CategoryButtonTemplate(kRackCell - 4);
    spa.trayItemPrefab = MakeTemplate("icon", BuildTool);
    spa.ringProgressBarPrefab = MakeTemplate("Ring", BuildRing);
    spa.cukePrefab =
        MakeTemplate("Cucumber", [](SceneObject& root) { AddSprite(root, kSpaToolAtlas, "cucumber_slice"); });
    EquipSpaEffects(spa);
}

}  // namespace

void RegisterSpa(Catalog& catalog) {
    AddSceneManager<GameSpaSceneManager>(catalog, "scene_manager_spa", BuildSpaUi, SetUp);
    RegisterNozzle(catalog);
    RegisterSpaSigns(catalog);
}

}  // namespace lark
