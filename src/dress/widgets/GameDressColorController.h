// The dress-up scene's colour slider: it recolours one worn item with a colour read from the palette under the thumb.
// Shared; each visit binds it to that scene's slider.
#pragma once

#include <map>

#include "dress/catalogue/ZimoDressItemData.h"
#include "engine/scene/Shared.h"

namespace lark {

class SceneObject;
class SkinnedMeshRenderer;
class Slider;
class SpriteWidget;
class ZimoUITransitionPlayer;

// The colour at a place of the sprite, from (0, 0) at its bottom left to (1, 1) at its top right. Opaque.
Color SamplePalette(const SpriteWidget& palette, Vec2 place);

class GameDressColorController : public Tracked {
public:
    static constexpr const char* kSliderTag = "DressColorSlider";

    static GameDressColorController& SharedController() { return Shared<GameDressColorController>(); }

    void Init();

    ZimoDressIconCategoryItemData* ItemData() const { return mItemData; }
    void SetItemData(ZimoDressIconCategoryItemData* item);
    // Prepares the slider for that item. True when it may be shown.
    bool UpdateDressColorSlider();
    // Hiding it forgets the item.
    void ShowColorSlider(bool show);
    void RemoveUnusedStyleItemColors();

    bool IsSlideringBlock() const { return mIsSlideringBlock; }
    void SetIsSlideringBlock(bool sliding) { mIsSlideringBlock = sliding; }

private:
    void ValueChange(Slider& slider);
    void SliderDragFinished();
    void ApplyValue(float value);
    void Recolor(Color color);
    void ShowDefaultThumb(bool showDefault);
    Handle<SkinnedMeshRenderer> FindRenderer() const;
    std::string ItemCategory() const;

    bool mColorSliderInitFinished = false;
    Handle<SceneObject> mColorSlider, mSliderBlock, mDefalutSliderBlock;
    Handle<ZimoUITransitionPlayer> mUiColorSliderTransition;
    bool mIsSlideringBlock = false;

    ZimoDressIconCategoryItemData* mItemData = nullptr;
    // By item name, for one visit.
    std::map<std::string, Color> mStyleItemDefaultColor;
    std::map<std::string, float> mStyleItemColorSliderValue;
};

}  // namespace lark
