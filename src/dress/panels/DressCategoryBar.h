// The category buttons of the dress-up, make-up and spa scenes, one of them selected. The scene owns it.
#pragma once

#include "dress/panels/DressGridPanel.h"
#include "dress/widgets/GameUIDressCategoryFrameSpriteButton.h"

namespace lark {

class DressCategoryBar : public DressGridPanel {
public:
    using Button = GameUIDressCategoryFrameSpriteButton;
    static constexpr const char* kTag = "UIPanel_DressCategory";

    // Also for the selected button. The scene decides whether to select it.
    Event<Button&> onClicked;

    void Bind() { BindTo(kTag); }
    // One button for each category, named "Category_" and its name.
    void Rebuild(const std::vector<ZimoUIDressCategoryData*>& categories, const ZimoUIDressCategoryData* selected,
                 const TemplateRef& prefab, const AtlasRef& atlas);
    void Clear();

    Handle<Button> ButtonOf(const ZimoUIDressCategoryData* category) const;
    const Handle<Button>& Selected() const { return mCurrSelectedCategoryButton; }
    // Gives the button's category; none for no button.
    ZimoUIDressCategoryData* Select(const Handle<Button>& button);

private:
    Handle<Button> mCurrSelectedCategoryButton;
};

}  // namespace lark
