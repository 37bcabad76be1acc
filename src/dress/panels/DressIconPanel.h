// The scrolling grid of item icons of the dress-up and make-up scenes, which slide in from above and out below.
// The scene owns it. To change what it shows: Clear, add cells, Arrange, ReleaseUnusedAtlases.
#pragma once

#include "dress/panels/DressGridPanel.h"
#include "dress/widgets/GameUIDressIconSpriteButton.h"

namespace lark {

class DressIconPanel : public DressGridPanel {
public:
    using Button = GameUIDressIconSpriteButton;
    static constexpr const char* kTag = "UIPanel_DressIcon";

    // Of the item cells, and only while the panel is fully shown.
    Event<Button&> onClicked;
    // Whether a press may show. None: always.
    std::function<bool()> allowsTouch;

    // Gives the panel's transition player its two routines.
    void Bind();

    void Clear();
    // Named "_" and the item's name, and selected when the item is worn or is her skin.
    Handle<Button> AddIcon(const TemplateRef& prefab, ZimoDressIconCategoryItemData& item);
    // A cell without an item. Without a handler it only fills a place.
    Handle<Button> AddPlainCell(const TemplateRef& prefab, const std::string& name, std::function<void()> onClick = {});
    std::vector<Handle<Button>> Buttons() const { return Cells<Button>(); }
    // Sorts the cells by name. Those of a new category start above the panel, the higher the more there are.
    void Arrange(int itemCount, bool isNew);
    // The old atlases go only after the new icons hold theirs, so one shared by both stays loaded.
    void ReleaseUnusedAtlases();

private:
    void Wire(Button& button, std::function<void()> onClick);
    void OnDressIconItemPressed(SpriteButtonWidget& button, bool isDown);
    Routine DressIconPanelAppear(std::function<void()> endAction) { return Slide(0, std::move(endAction)); }
    Routine DressIconPanelDisappear(std::function<void()> endAction);
    Routine Slide(float drop, std::function<void()> endAction);

    std::vector<ZimoDressIconPackBundleRefData*> mReleasedPacks;
    int mLatestSlide = 0;
};

}  // namespace lark
