// One button of a category panel and the dress categories that it groups. The asset manager owns it.
#pragma once

#include <memory>

#include "dress/catalogue/ZimoDressCategoryItemPackData.h"

namespace lark {

struct ZimoUIWidgetData;

// The derived classes decide only where the packs come from; the item list, the text and the state
// of the button are shared here.
class ZimoUIDressCategoryData {
public:
    using WidgetData = std::shared_ptr<const ZimoUIWidgetData>;
    using Packs = std::vector<const ZimoDressCategoryItemPackData*>;

    ZimoUIDressCategoryData(std::string pName, WidgetData pUiItemData, DressNames pCategories)
        : mName(std::move(pName)), mUIItemData(std::move(pUiItemData)), mCategories(std::move(pCategories)) {}
    virtual ~ZimoUIDressCategoryData() = default;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const WidgetData& UIItemData() const { return mUIItemData; }
    void SetUIItemData(WidgetData data) { mUIItemData = std::move(data); }
    const DressNames& Categories() const { return mCategories; }
    void SetCategories(DressNames categories) { mCategories = std::move(categories); }
    // Empty until a widget has been set.
    Handle<IZimoUIDressCategoryWidget> LinkedUICategoryWidget() const { return mLinkedUICategoryWidget; }
    void SetLinkedUICategoryWidget(Handle<IZimoUIDressCategoryWidget> widget) {
        mLinkedUICategoryWidget = std::move(widget);
    }
    bool IsNew() const { return mIsNew; }
    void SetIsNew(bool isNew) { mIsNew = isNew; }

    // An exact match of the whole name. It looks at the stored names only, so a skin button, which
    // is built without any, groups nothing until SetCategories gives it some.
    bool Groups(const std::string& category) const { return std::ranges::count(mCategories, category) > 0; }
    bool ShouldShowInPanel() const;
    // Looked up anew at each call; an unknown category is logged and left out.
    virtual Packs CategoryItemPackDatas() const = 0;
    // The items of all those packs, in order.
    DressIconItems Items() const;
    std::string ToString() const;

private:
    // Used in the log lines and in ToString. It is virtual, so the constructor above could not
    // call it.
    virtual const char* TypeName() const = 0;

    std::string mName;
    // May be null, and the button then stays out of the panel.
    WidgetData mUIItemData;
    DressNames mCategories;
    Handle<IZimoUIDressCategoryWidget> mLinkedUICategoryWidget;
    // Each button starts as new, until SetIsNew says otherwise.
    bool mIsNew = true;
};

// Finds one pack for each of its category names, in their order.
class ZimoUIDressStyleCategoryData : public ZimoUIDressCategoryData {
public:
    using ZimoUIDressCategoryData::ZimoUIDressCategoryData;
    Packs CategoryItemPackDatas() const override;

private:
    const char* TypeName() const override { return "ZimoUIDressStyleCategoryData"; }
};

// Has at most one pack, the one that holds the skins, and does not read the category names to find
// it.
class ZimoUIDressSkinCategoryData : public ZimoUIDressCategoryData {
public:
    ZimoUIDressSkinCategoryData(std::string pName, WidgetData pUiItemData)
        : ZimoUIDressCategoryData(std::move(pName), std::move(pUiItemData), {}) {}
    Packs CategoryItemPackDatas() const override;

private:
    const char* TypeName() const override { return "ZimoUIDressSkinCategoryData"; }
};

}  // namespace lark
