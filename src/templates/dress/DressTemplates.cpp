/*
 * Builds the dress-up scene's interface and gives its manager the templates for the wardrobe's
 * cells. BuildUi hangs the wardrobe on the right anchor and the colour slider on the left, each in
 * a holder that slides towards its own side, and then adds the corner buttons. The rack and the
 * cupboard are only windows here: what fills them comes from the templates set in
 * RegisterDressTemplates.
 */
#include "templates/dress/DressTemplates.h"

#include "core/GameData.h"
#include "dress/scene/GameDressSceneManager.h"
#include "dress/widgets/GameDressColorController.h"
#include "engine/ui/ClickSound.h"
#include "templates/dress/WardrobeParts.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Scenes.h"

namespace lark {
namespace {

constexpr const char* kAtlas = GameDressSceneManager::needMatchedUIAtlasResourceName;

// Follows from the layout below: the cupboard's centre at -364 less half of its 304 gives -516. If
// the cupboard moves or widens, this must change too.
constexpr float kWardrobeWidth = 516;  // with the rack of categories
constexpr float kStageWidth = 570;     // for the colour slider and the widest gown
constexpr float kCategoryWidth = 96;
// Slightly larger than the icon grid's step of 132 by 140, so two columns take 132 + 138 = 270 of
// the window's 280.
const Vec2 kCellSize{138, 144};

// All twelve categories show at once, above the Next button.
void AddCategoryRack(SceneObject& wardrobe) {
    SceneObject& rack = wardrobe.AddChild("Rack").SetLocalPosition({-110, 68, 0});
    AddSliced(rack, kCommonAtlas, "panel", {216, 624}).Touchable();
    // Twelve cells in two columns make six rows: 6 * 98 + 4 of margin = 592, which just fits into
    // 598.
    AddCategoryBar(rack, {.size = {200, 598}, .cellSize = {94, 98}, .columns = 2, .margin = 4});
}

// The icons scroll away under its top and its base.
void AddCupboard(SceneObject& wardrobe) {
    SceneObject& cupboard = wardrobe.AddChild("Cupboard").SetLocalPosition({-364, -12, 0});
    AddSliced(cupboard, kAtlas, "wardrobe_back", {304, 676}).Touchable();
    AddIconPanel(cupboard, {.size = {280, 660}, .cellSize = {132, 140}, .columns = 2, .margin = 10});

    // Depth 3 puts the trim over the icon window, which has GridWindow's default of 2.
    SceneObject& trim = AddPanel(cupboard, "Trim", 3);
    AddSprite(trim, kAtlas, "wardrobe_top").At(0, 354).Touchable();
    AddSprite(trim, kAtlas, "wardrobe_base").At(0, -346).Touchable();
}

void AddWardrobe(SceneObject& ui) {
    SceneObject& wardrobe = AddPanel(AddAnchor(ui, Side::Right), "Wardrobe", 1);
    AddCategoryRack(wardrobe);
    AddCupboard(wardrobe);

    // On a narrow screen it makes room for a ball gown.
    const float screenWidth = UiRoot::ScreenSize().x;
    // Full size needs 570 + 516 = 1086 units. At 1055 the scale is 485 / 516 = .94, and below
    // about 1024 it stays at .88, so there the stage gives way instead.
    const float scale = std::clamp((screenWidth - kStageWidth) / kWardrobeWidth, .88f, 1.f);
    wardrobe.SetLocalScale({scale, scale, 1});

    // She steps into the middle of what is left, as far as the backdrop can follow her.
    constexpr float kFurthestStep = .18f;
    // Half the wardrobe's unscaled width as a share of the screen: 258 / 1720 = .15. Below about
    // 1433 units the limit applies.
    const float step = std::min(kWardrobeWidth / 2 / screenWidth, kFurthestStep);
    MakeSliding(wardrobe, {kWardrobeWidth + 30, 0}, {-step, 0});
}

void AddColorSlider(SceneObject& ui) {
    SceneObject& holder = AddPanel(AddAnchor(ui, Side::Left), "Colours", 1).At(62, 2);
    const auto palette = AddSprite(holder, kAtlas, GameData::SharedData().mDressColorSliderDefaultPalette)
                             .Named("Colour Slider")
                             .Tag(GameDressColorController::kSliderTag)
                             .Touchable({104, 470});
    AddSprite(palette, kAtlas, "palette_frame").At(0, 10).Depth(1);
    AddClickSound(palette, "sfx_tick");
    // Must come after AddClickSound, which makes sure that the component exists.
    palette.Object().Get<ClickSound>()->trigger = ClickSound::Trigger::Press;

    // The slider moves the grip and both thumbs hang on it, so either one is in the right place
    // whenever it is shown. Only the default one starts visible.
    SceneObject& grip = palette.Object().AddChild("Grip");
    AddSprite(grip, kAtlas, "palette_thumb").Named("Thumb").Depth(2).Hidden();
    Breathe(AddSprite(grip, kAtlas, "palette_thumb_default").Named("Thumb-Default").Depth(2));
    const auto slider = palette.Add<Slider>();
    slider->direction = Slider::Direction::BottomToTop;
    slider->thumb = grip;

    MakeSliding(holder, {-130, 0});
}

void BuildUi(SceneObject& ui) {
    AddWardrobe(ui);
    AddColorSlider(ui);
    AddMapButton(ui);
    AddBackButton(ui);
    AddNextButton(ui);
}

}  // namespace

void RegisterDressTemplates(Catalog& catalog) {
    AddSceneManager<GameDressSceneManager>(catalog, "scene_manager_dress", BuildUi, [](GameDressSceneManager& scene) {
        scene.uiCategoryButtonObjectPrefab = CategoryButtonTemplate(kCategoryWidth);
        scene.uiIconItemObjectPrefab = IconCellTemplate(kCellSize, 1.2f);
        scene.uiIconClearItemObjectPrefab = ClearCellTemplate(kCellSize);
        scene.uiIconItemEmptyObjectPrefab = EmptyCellTemplate(kCellSize, kAtlas, "empty_hanger");
    });
}

}  // namespace lark
