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
constexpr float kTrayX = 310, kTrayHalfWidth = 100;
// Every step is at least 80 units round. The columns stand a little closer than the rows.
constexpr Vec2 kTwoColumnCell{88, 96}, kOneColumnCell{94, 80};

// Two where the window leaves room for them beside the tray.
int RackColumns() {
    const float room = UiRoot::ScreenSize().x / 2 - kTrayX - kTrayHalfWidth - 8;
    return room >= 2 * kTwoColumnCell.x + 26 ? 2 : 1;
}

void AddTray(SceneObject& ui) {
    SceneObject& tray = AddPanel(ui, "Tray", 1).Tag(GameSpaSceneManager::kTrayTag);
    AddSprite(tray, kSpaToolAtlas, "tray").At(kTrayX, -50).Touchable();
    AddPanel(tray, "Items", 6).At(kSpaFace - kBetweenCucumbers).Tag(GameSpaSceneManager::kTrayItemsTag);
    MakeSliding(tray, {0, -620});
}

void BuildSpaUi(SceneObject& ui) {
    // All eight show at once, and the scene never scrolls them. Where the window leaves room beside the tray they
    // hang from the top in two columns; in a narrow one, in a single column that reaches down to the Next button.
    const int columns = RackColumns();
    const Vec2 cell = columns == 2 ? kTwoColumnCell : kOneColumnCell;
    const float margin = columns == 2 ? 6 : 2, top = columns == 2 ? 6 : -2;
    const Vec2 window{float(columns) * cell.x + 8, 8 / float(columns) * cell.y + 2 * margin};
    const float middle = kUiHeight / 2 - top - window.y / 2 - 4;
    SceneObject& rack = AddPanel(AddAnchor(ui, Side::Right), "Rack", 2).At(-window.x / 2 - 10, 0);
    AddSliced(rack, kCommonAtlas, "panel", window + 8.f).At(0, middle).Touchable();
    AddCategoryBar(rack, {.size = window, .cellSize = cell, .columns = columns, .margin = margin, .depth = 3})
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
    spa.uiCategoryButtonObjectPrefab = CategoryButtonTemplate(RackColumns() == 2 ? 96 : 94);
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
