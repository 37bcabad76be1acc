// The make-up room's panels. She stands left of the middle, so they are at the right.
#include "beauty/makeup/GameMakeUpSceneManager.h"
#include "templates/dress/WardrobeParts.h"
#include "templates/kit/Buttons.h"
#include "templates/kit/Scenes.h"
#include "templates/makeup/MakeUpTemplates.h"

namespace lark {
namespace {

const Vec2 kCell{200, 114};

void BuildMakeUpUi(SceneObject& ui) {
    SceneObject& side = AddAnchor(ui, Side::Right);
    AddSliced(side, kCommonAtlas, "panel", {168, 752}).At(-210, 0).Touchable();
    AddIconPanel(side, {.size = {kCell.x, 716}, .cellSize = kCell, .margin = 0}).At(-215, 0);
    AddSliced(side, kCommonAtlas, "panel_plum", {124, 628}).At(-65, 62).Touchable();
    AddCategoryBar(side, {.size = {112, 600}, .cellSize = {92, 92}, .margin = 2, .depth = 3}).At(-65, 62);

    AddMapButton(ui);
    AddBackButton(ui);
    AddNextButton(ui);
}

}  // namespace

void RegisterMakeUp(Catalog& catalog) {
    AddSceneManager<GameMakeUpSceneManager>(
        catalog, "scene_manager_makeup", BuildMakeUpUi, [](GameMakeUpSceneManager& room) {
            room.uiCategoryButtonObjectPrefab = CategoryButtonTemplate(92);
            for (const MakeupCategory& category : kMakeupCategories)
                *room.IconPrefabOf(category.name) = IconCellTemplate({120, 110}, 1, kCell);
        });
}

}  // namespace lark
