/*
 * Makes the scrolling windows of a wardrobe and the templates of the cells that go into them. Both
 * windows come from AddGridWindow and differ in their tag and in the icon panel's transition
 * player. Each cell template puts a button component on its root and points the button's targets
 * at the sprites it has built, so a sprite must exist before its target is set. The builders
 * capture their arguments by value and so don't depend on the caller's variables.
 */
#include "templates/dress/WardrobeParts.h"

#include "dress/panels/DressCategoryBar.h"
#include "dress/panels/DressIconPanel.h"
#include "templates/kit/Buttons.h"

namespace lark {
namespace {

constexpr float kPlateWidth = 112;

Built<Panel> AddGridWindow(SceneObject& parent, const std::string& name, const GridWindow& window) {
    const auto panel = AddScrollPanel(parent, name, window.size, ScrollView::Movement::Vertical, window.depth);
    // The grid starts at the centre of its first cell, measured from the middle of the window. Two
    // columns of 94 give x = -47, and a height of 598 with rows of 98 and a margin of 4 gives y =
    // 250 - 4 = 246. A single column gives x = 0.
    AddGrid(panel, window.cellSize, window.columns)
        .At(-window.cellSize.x * float(window.columns - 1) / 2,
            (window.size.y - window.cellSize.y) / 2 - window.margin);
    return panel;
}

// The sound and the touch area sit on the cell's root, so swapping or hiding its sprites leaves
// them alone.
template <class Button>
Built<Button> MakeCell(SceneObject& root, Vec2 size, const std::string& sound) {
    AddClickSound(root, sound);
    return Built<Button>(root.Add<Button>()).Touchable(size).Scrolls();
}

}  // namespace

Built<Panel> AddCategoryBar(SceneObject& parent, const GridWindow& window) {
    return AddGridWindow(parent, "Categories", window).Tag(DressCategoryBar::kTag);
}

Built<Panel> AddIconPanel(SceneObject& parent, const GridWindow& window) {
    const auto panel = AddGridWindow(parent, "Icons", window).Tag(DressIconPanel::kTag);
    panel.Add<ZimoUITransitionPlayer>();
    return panel;
}

TemplateRef CategoryButtonTemplate(float width) {
    return MakeTemplate("Category", [=](SceneObject& root) {
        const auto button = MakeCell<DressCategoryBar::Button>(root, Vec2(width), "sfx_pop");
        const auto plate = Built(root.AddChild("Frame").Add<SpriteWidget>()).Depth(1).Scale(width / kPlateWidth);
        button->frameTarget = *plate;
        // The icon is a child of the plate and shrinks with it: at a width of 96 the plate has 96
        // / 112 = .86 and the icon .86 * .9 = .77.
        button->target = *Built(plate.Object().AddChild("Icon").Add<SpriteWidget>()).Depth(2).Scale(.9f);
    });
}

TemplateRef IconCellTemplate(Vec2 size, float iconScale, std::optional<Vec2> touchSize) {
    return MakeTemplate("Icon", [=](SceneObject& root) {
        const auto button = MakeCell<DressIconPanel::Button>(root, touchSize.value_or(size), "sfx_click");
        // For a cell of 138 by 144 this is (47, 50): the "new" badge goes there, and the tick to
        // the same place at the bottom.
        const Vec2 corner = size / 2.f - 22.f;
        button->selectedScaleRatio = {1.06f, 1.06f, 1};
        button->unselectTarget = *AddSliced(root, kCommonAtlas, "cell", size).Named("Default").Depth(1);
        const auto selected = AddSliced(root, kCommonAtlas, "cell_selected", size).Named("Select").Depth(1).Hidden();
        // A child of the selected frame, so it shows and hides with it.
        AddSprite(selected, kCommonAtlas, "badge_tick").Depth(3).At(corner.x, -corner.y);
        button->selectTarget = *selected;
        button->newTarget = *AddSprite(root, kCommonAtlas, "badge_new").Named("New").Depth(5).At(corner).Hidden();
        button->target = *Built(root.AddChild("Icon").Add<SpriteWidget>()).Depth(2).Scale(iconScale).At(0, 1);
    });
}

TemplateRef ClearCellTemplate(Vec2 size) {
    return MakeTemplate("Clear", [=](SceneObject& root) {
        const auto button = MakeCell<DressIconPanel::Button>(root, size, "sfx_item_off");
        button->unselectTarget = *AddSliced(root, kCommonAtlas, "cell", size).Named("Default").Depth(1);
        button->target = *AddSprite(root, kCommonAtlas, "cell_clear").Depth(2);
    });
}

TemplateRef EmptyCellTemplate(Vec2 size, std::string atlas, std::string sprite) {
    return MakeTemplate("Empty", [=](SceneObject& root) {
        // Skips MakeCell, so an empty place gets neither a click sound nor a touch area here.
        root.Add<DressIconPanel::Button>().target = *AddSprite(root, atlas, sprite).Size(size).Depth(1);
    });
}

}  // namespace lark
