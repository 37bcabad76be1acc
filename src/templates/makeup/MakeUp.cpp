// The make-up room's panels. She stands left of the middle, so they are at the right.
#include "beauty/makeup/GameMakeUpSceneManager.h"
#include "templates/dress/WardrobeParts.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Scenes.h"
#include "templates/makeup/MakeUpTemplates.h"

namespace lark {
namespace {

const Vec2 kCell{200, 114};
constexpr float kCategory = 96;

// Both lists show whole rows only, and come to rest on whole rows.
void SnapToRows(const Built<Panel>& list, float rowHeight) { list.Object().Get<ScrollView>()->snap = rowHeight; }

void BuildMakeUpUi(SceneObject& ui) {
    SceneObject& side = AddAnchor(ui, Side::Right);
    AddSliced(side, kCommonAtlas, "panel", {168, 720}).At(-210, 0).Touchable();
    SnapToRows(AddIconPanel(side, {.size = {kCell.x, 6 * kCell.y}, .cellSize = kCell, .margin = 0}).At(-215, 0),
               kCell.y);
    // Its top stays near the screen's, and its foot keeps clear of the Next button.
    AddSliced(side, kCommonAtlas, "panel_plum", {124, 6 * kCategory + 32}).At(-65, 72).Touchable();
    SnapToRows(
        AddCategoryBar(side, {.size = {112, 6 * kCategory + 4}, .cellSize = Vec2(kCategory), .margin = 2, .depth = 3})
            .At(-65, 72),
        kCategory);

    AddMapButton(ui);
    AddBackButton(ui);
    AddNextButton(ui);
}

}  // namespace

void RegisterMakeUp(Catalog& catalog) {
    AddSceneManager<GameMakeUpSceneManager>(
        catalog, "scene_manager_makeup", BuildMakeUpUi, [](GameMakeUpSceneManager& room) {
            room.uiCategoryButtonObjectPrefab = CategoryButtonTemplate(kCategory);
            for (const MakeupCategory& category : kMakeupCategories)
                *room.IconPrefabOf(category.name) = IconCellTemplate({120, 110}, 1, kCell);
        });
}

}  // namespace lark
