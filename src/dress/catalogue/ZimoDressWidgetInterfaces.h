// How the catalogue and the dress controller mark an item or a category on screen, whatever widget shows it.
#pragma once

namespace lark {

class ZimoDressIconCategoryItemData;
class ZimoUIDressCategoryData;

class IZimoUIDressIconWidget {
public:
    virtual ~IZimoUIDressIconWidget() = default;
    virtual void SetItemData(ZimoDressIconCategoryItemData* item) = 0;
    virtual ZimoDressIconCategoryItemData* ItemData() const = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual bool Selected() const = 0;
    virtual void SetIsNew(bool isNew) = 0;
    virtual bool IsNew() const = 0;
};

class IZimoUIDressCategoryWidget {
public:
    virtual ~IZimoUIDressCategoryWidget() = default;
    virtual void SetItemData(ZimoUIDressCategoryData* category) = 0;
    virtual ZimoUIDressCategoryData* ItemData() const = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual bool Selected() const = 0;
};

}  // namespace lark
