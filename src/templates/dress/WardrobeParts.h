// The category bar and the icon panel with their cells, as the dress-up, make-up and spa scenes expect them.
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Build.h"

namespace lark {

// A grid that fills a window from its top, and scrolls up and down in it.
struct GridWindow {
    Vec2 size;
    Vec2 cellSize;
    int columns = 1;
    float margin = 8;  // above the first row
    int depth = 2;     // of the panel
};

// Its transition player, if it needs one, goes on an object above it.
Built<Panel> AddCategoryBar(SceneObject& parent, const GridWindow& window);
// It has a transition player of its own, which the scene gives its routines.
Built<Panel> AddIconPanel(SceneObject& parent, const GridWindow& window);

// A plate that wide with the category's picture. The scene gives both their atlas.
TemplateRef CategoryButtonTemplate(float width = 112);

// Cells of that size. An icon is drawn at its own 96 units times `iconScale`.
TemplateRef IconCellTemplate(Vec2 size, float iconScale = 1, std::optional<Vec2> touchSize = {});
TemplateRef ClearCellTemplate(Vec2 size);
TemplateRef EmptyCellTemplate(Vec2 size, std::string atlas, std::string sprite);

}  // namespace lark
