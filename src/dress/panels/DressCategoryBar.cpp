/*
 * Fills the bar with category buttons and keeps at most one marked as selected. A click only
 * raises onClicked; the mark moves when Select is called, by Rebuild or from outside.
 */
#include "dress/panels/DressCategoryBar.h"

namespace lark {

void DressCategoryBar::Rebuild(const std::vector<ZimoUIDressCategoryData*>& categories,
                               const ZimoUIDressCategoryData* selected, const TemplateRef& prefab,
                               const AtlasRef& atlas) {
    Clear();
    for (ZimoUIDressCategoryData* category : categories) {
        const auto button = AddCell<Button>(prefab, "Category_" + category->Name());
        if (!button) continue;
        button->onWidgetClicked.Subscribe(this, [this, button](FrameButtonWidget&) { onClicked(*button); });
        button->SetItemUiAtlas(atlas);
        button->SetItemData(category);
        if (category == selected) Select(button);
    }
    // After the last cell, since this lays out the grid.
    Rewind();
}

void DressCategoryBar::Clear() {
    // Forgotten before the buttons go, so that the next Select does not touch a removed one.
    mCurrSelectedCategoryButton = nullptr;
    for (const auto& button : Cells<Button>()) RemoveCell(*button);
}

Handle<DressCategoryBar::Button> DressCategoryBar::ButtonOf(const ZimoUIDressCategoryData* category) const {
    for (const auto& button : Cells<Button>()) {
        if (button->ItemData() == category) return button;
    }
    return {};
}

ZimoUIDressCategoryData* DressCategoryBar::Select(const Handle<Button>& button) {
    // The old mark goes first, so selecting the same button again leaves it marked.
    if (mCurrSelectedCategoryButton) mCurrSelectedCategoryButton->SetSelected(false);
    mCurrSelectedCategoryButton = button;
    if (!button) return nullptr;
    button->SetSelected(true);
    return button->ItemData();
}

}  // namespace lark
