// A category of the catalogue with its items, in the order of their packs. The asset manager owns it.
#pragma once

#include <fmt/core.h>

#include <memory>

#include "dress/catalogue/ZimoDressItemData.h"

namespace lark {

class ZimoDressCategoryItemPackData {
public:
    using Items = OrderedMap<std::string, std::unique_ptr<ZimoDressIconCategoryItemData>>;

    explicit ZimoDressCategoryItemPackData(const ZimoDressGlobalCatetoryInfo* pInfo) : mInfo(pInfo) {}
    virtual ~ZimoDressCategoryItemPackData() = default;

    // None for the skins.
    const ZimoDressGlobalCatetoryInfo* Info() const { return mInfo; }
    void SetInfo(const ZimoDressGlobalCatetoryInfo* info) { mInfo = info; }
    const Items& ItemDatas() const { return mItemDatas; }
    const ZimoDressSlotItemInfo* LinkedSlotItemInfo() const { return mLinkedSlotItemInfo; }
    void SetLinkedSlotItemInfo(const ZimoDressSlotItemInfo* slot) { mLinkedSlotItemInfo = slot; }

    // A name that is there already keeps its record. T is the kind of item that the category holds.
    template <class T>
    T& AddItemData(const ZimoDressIconItemInfo& pIconItemInfo, ZimoDressIconPackBundleRefData* pIconPackBundleData) {
        auto& item = mItemDatas[pIconItemInfo.name];
        if (!item) {
            item = std::make_unique<T>();
            item->itemInfo = &pIconItemInfo;
            item->linkedIconPackBundleData = pIconPackBundleData;
        }
        return dynamic_cast<T&>(*item);
    }

    std::string ToString() const {
        std::string text = fmt::format("{}.{}: info - {{{}}}, item ({}) ----------\n", kDressNamespace, TypeName(),
                                       mInfo ? mInfo->ToString() : "", mItemDatas.size());
        for (const auto& [name, item] : mItemDatas) text += name + " - " + item->ToString() + "\n";
        return text;
    }

private:
    virtual const char* TypeName() const { return "ZimoDressCategoryItemPackData"; }

    const ZimoDressGlobalCatetoryInfo* mInfo;
    Items mItemDatas;
    const ZimoDressSlotItemInfo* mLinkedSlotItemInfo = nullptr;
};

class ZimoDressStyleCategoryItemPackData : public ZimoDressCategoryItemPackData {
public:
    using ZimoDressCategoryItemPackData::ZimoDressCategoryItemPackData;

private:
    const char* TypeName() const override { return "ZimoDressStyleCategoryItemPackData"; }
};

class ZimoDressSkinCategoryItemPackData : public ZimoDressCategoryItemPackData {
public:
    ZimoDressSkinCategoryItemPackData() : ZimoDressCategoryItemPackData(nullptr) {}

private:
    const char* TypeName() const override { return "ZimoDressSkinCategoryItemPackData"; }
};

}  // namespace lark
