// A skin's icon in a frame. The selected one stays pressed.
#pragma once

#include "dress/widgets/DressFrameSpriteButton.h"
#include "dress/widgets/DressIconBinding.h"

namespace lark {

// Shows a skin's icon through a DressIconBinding, so that its item, back link and atlas use change
// together, and keeps the selection as the button's pressed state.
class GameUISkinIconFrameSpriteButton : public DressFrameSpriteButton, public IZimoUIDressIconWidget {
public:
    void Clean() override { SetItemData(nullptr); }

    void SetItemData(ZimoDressIconCategoryItemData* item) override { mBinding.Bind(item, this, Target()); }
    ZimoDressIconCategoryItemData* ItemData() const override { return mBinding.Item(); }
    void SetSelected(bool selected) override { SetPressed(selected); }
    bool Selected() const override { return Pressed(); }
    // Kept for IsNew alone; nothing is drawn for it here.
    void SetIsNew(bool isNew) override { mIsNew = isNew; }
    bool IsNew() const override { return mIsNew; }

private:
    DressIconBinding mBinding;
    bool mIsNew = false;
};

}  // namespace lark
