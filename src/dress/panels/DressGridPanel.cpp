/*
 * Finds the tagged panel with its grid, fills the grid with copies of a template and puts the
 * panel back at its starting height. Adding cells and rewinding do nothing until BindTo has found
 * a grid.
 */
#include "dress/panels/DressGridPanel.h"

#include "core/ZimoGlobalDefs.h"
#include "engine/system/Log.h"

namespace lark {

bool DressGridPanel::BindTo(const char* tag) {
    const Handle<SceneObject> tagged = FindWithTag(tag);
    mPanel = tagged ? tagged->GetInChildren<Panel>() : nullptr;
    mGrid = mPanel ? mPanel->Object().GetInChildren<Grid>() : nullptr;
    mTransition = ZimoGlobalDefs::FindInParents<ZimoUITransitionPlayer>(tagged);
    if (!mGrid) {
        Log::Error("DressGridPanel->BindTo: can NOT found a panel with a grid by the tag [{}].", tag);
        return false;
    }
    // Rewind returns to this height, so binding must come before anything scrolls or lifts the
    // panel.
    mOriginPosY = mPanel->Object().LocalPosition().y;
    return true;
}

Handle<SceneObject> DressGridPanel::AddCellObject(const TemplateRef& prefab, const std::string& name) {
    if (!mGrid || !prefab) return {};
    SceneObject& cell = ZimoGlobalDefs::AddChild(mGrid->Object(), name, prefab);
    ZimoGlobalDefs::EnableClickSounds(cell, ZimoGlobalDefs::Settings_MusicIsOn());
    return cell;
}

void DressGridPanel::Rewind(float lift) {
    if (!mGrid) return;
    mGrid->Reposition();
    const Vec3 position = mPanel->Object().LocalPosition();
    mPanel->Object().SetLocalPosition({position.x, mOriginPosY + lift, position.z});
    // Cancels the lift for the clip area: at a lift of 200 the panel stands 200 higher and the
    // clip area 200 lower within it, so the visible window stays put.
    mPanel->clipOffset = {0, -lift};
}

}  // namespace lark
