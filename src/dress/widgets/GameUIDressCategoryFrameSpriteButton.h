// A button of a category bar. The selected one stays pressed.
#pragma once

#include "dress/catalogue/ZimoUIDressCategoryData.h"
#include "dress/widgets/DressFrameSpriteButton.h"

namespace lark {

// Gives a category bar's button the look of its category: SetItemData takes over the category's
// button data and shows its icon and normal frame, while the selection lives in the button's
// pressed state.
class GameUIDressCategoryFrameSpriteButton : public DressFrameSpriteButton, public IZimoUIDressCategoryWidget {
public:
    void SetItemData(ZimoUIDressCategoryData* category) override {
        mUICategoryData = category;
        const auto* look =
            category ? dynamic_cast<const ZimoUIFrameSpriteButtonData*>(category->UIItemData().get()) : nullptr;
        // Without a category or fitting data the former look stays, though ItemData already gives
        // the new value.
        if (!look) return;
        // A copy, so that changing this button's contentData leaves the category's untouched.
        contentData = std::make_shared<ZimoUIFrameSpriteButtonData>(*look);
        if (Target()) ShowSprite(*target, look->sprite);
        if (FrameTarget()) ShowSprite(*frameTarget, look->frameNormalSprite);
    }
    ZimoUIDressCategoryData* ItemData() const override { return mUICategoryData; }

    void SetSelected(bool selected) override { SetPressed(selected); }
    bool Selected() const override { return Pressed(); }

private:
    ZimoUIDressCategoryData* mUICategoryData = nullptr;
};

}  // namespace lark
