// A cell of an icon panel: an item's icon in one of two frames, with a badge for a new item.
#pragma once

#include "core/widgets/ZimoUISpriteButton.h"
#include "dress/widgets/DressIconBinding.h"

namespace lark {

class GameUIDressIconSpriteButton : public ZimoUISpriteButton, public IZimoUIDressIconWidget {
public:
    // Where unset, Init looks for sprites named "select", "default" and "new".
    Handle<SpriteWidget> selectTarget, unselectTarget, newTarget;

    void Init() override;
    void Clean() override { SetItemData(nullptr); }
    void SetDepth(int depth) override;

    void SetItemData(ZimoDressIconCategoryItemData* item) override { mBinding.Bind(item, this, Target()); }
    ZimoDressIconCategoryItemData* ItemData() const override { return mBinding.Item(); }
    void SetSelected(bool selected) override;
    bool Selected() const override { return mIsSelected; }
    void SetIsNew(bool isNew) override;
    bool IsNew() const override { return mIsNew; }

private:
    void FindSprites();

    bool mIsSelected = false;
    bool mIsNew = false;
    DressIconBinding mBinding;
};

}  // namespace lark
