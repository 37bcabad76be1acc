// A scrolling panel whose grid is filled at run time: what the category bar and the icon panel share.
#pragma once

#include "core/widgets/ZimoUITransitionPlayer.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"

namespace lark {

class DressGridPanel : public Tracked {
public:
    const Handle<Panel>& GetPanel() const { return mPanel; }
    const Handle<Grid>& GetGrid() const { return mGrid; }
    // On the tagged object or the nearest one above it.
    const Handle<ZimoUITransitionPlayer>& Transition() const { return mTransition; }
    bool IsShowed() const { return !mTransition || mTransition->IsShowed(); }
    bool IsHided() const { return !mTransition || mTransition->IsHided(); }

protected:
    // Takes the first panel and grid on or below the object with that tag. False, and logged, when there are none.
    bool BindTo(const char* tag);

    // A copy of the template in the grid, with its click sound set. Empty when the template has no such button.
    template <class Button>
    Handle<Button> AddCell(const TemplateRef& prefab, const std::string& name) {
        const Handle<SceneObject> cell = AddCellObject(prefab, name);
        return cell ? cell->Get<Button>() : nullptr;
    }
    template <class Button>
    std::vector<Handle<Button>> Cells() const {
        return mGrid ? mGrid->Object().GetAllInChildren<Button>() : std::vector<Handle<Button>>();
    }
    static void RemoveCell(const Component& button) { button.Object().SetActive(false).Destroy(); }

    // Lays the cells out and scrolls back to the start; with a lift, the cells lie that far above their places.
    void Rewind(float lift = 0);

    Handle<Panel> mPanel;
    Handle<Grid> mGrid;
    Handle<ZimoUITransitionPlayer> mTransition;

private:
    Handle<SceneObject> AddCellObject(const TemplateRef& prefab, const std::string& name);

    float mOriginPosY = 0;
};

}  // namespace lark
